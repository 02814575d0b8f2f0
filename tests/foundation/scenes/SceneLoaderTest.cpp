/*
 * Loads scenes by name, by index and by reload, and compares when the scene manager reports the
 * load with when the loader calls back. A load by name holds its callback back for 0.3 s of game
 * time, while the other two call back on the next frame. Unknown scenes are logged and reported
 * inside the call, leaving the active scene as it was. The loader's waits run on a separate runner
 * object, which has to outlive the scene being replaced.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "foundation/runtime/RoutineRunner.h"
#include "foundation/scenes/SceneLoader.h"

using CodeBase::Infrastructure::RoutineRunner;
using CodeBase::Infrastructure::SceneLoader;

namespace {

// Two scenes; the loader runs on a runner that survives scene changes, as the bootstrapper does.
class SceneLoaderTest : public testing::Test {
protected:
    SceneLoaderTest() {
        eng.Scenes().Register("Main", 0, [this](engine::Scene&) {
            engine::GameObject::Create("Garage");
            ++mainBuilds;
        });
        eng.Scenes().Register("BattleScene", 1, [](engine::Scene&) { engine::GameObject::Create("Arena"); });
        eng.Scenes().AddLoadedListener([this](engine::Scene&) { loadedAt = engine::Time::Get().GameTime(); });
        eng.Scenes().LoadScene("Main");
        auto* runnerObject = engine::GameObject::Create("Runner");
        // Without this the runner would go away with "Main" in the middle of a load, and the
        // callback would never come.
        eng.Scenes().DontDestroyOnLoad(runnerObject);
        runner = runnerObject->AddComponent<RoutineRunner>();
        loader.emplace(*runner, engine::SceneManager::Get());
        // Clears the time noted for loading "Main" during set-up, so a value of 0 or more later
        // proves that the test's own load happened.
        loadedAt = -1;
    }

    std::string Active() { return eng.Scenes().ActiveScene().Name(); }

    engine::Engine eng;
    RoutineRunner* runner = nullptr;
    std::optional<SceneLoader> loader;
    int mainBuilds = 0;
    float loadedAt = -1;
    float calledAt = -1;
    int loaded = 0;
    int failed = 0;
    SceneLoader::Callback onLoaded = [this] {
        ++loaded;
        calledAt = engine::Time::Get().GameTime();
    };
    SceneLoader::Callback onFailed = [this] { ++failed; };
};

} // namespace

TEST_F(SceneLoaderTest, NamedLoadCallsBackNoEarlierThanThreeTenthsOfASecondAfterTheLoad) {
    loader->Load("BattleScene", onLoaded, onFailed);
    EXPECT_EQ(Active(), "Main") << "the call returns at once";
    ASSERT_TRUE(eng.RunUntil([&] { return loaded > 0; }, 120));
    EXPECT_EQ(Active(), "BattleScene");
    ASSERT_GE(loadedAt, 0);
    EXPECT_GE(calledAt - loadedAt, 0.3f - 1e-4f);
    // The margin of 2.5 / 60 is about 0.04 s, enough for the wait to end on a frame boundary but
    // not for a second delay.
    EXPECT_LT(calledAt - loadedAt, 0.3f + 2.5f / 60) << "and not much later";
    eng.RunFrames(30);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(SceneLoaderTest, TheWaitIsGameTime) {
    // At half speed 0.3 s of game time take 0.3 / 0.5 = 0.6 s of real time, the bound checked at
    // the end.
    engine::Time::Get().SetTimeScale(0.5f);
    loader->Load("BattleScene", onLoaded);
    ASSERT_TRUE(eng.RunUntil([&] { return loaded > 0; }, 120));
    EXPECT_GE(calledAt - loadedAt, 0.3f - 1e-4f);
    EXPECT_GE(engine::Time::Get().UnscaledTime(), 0.6f) << "twice as long in real time";
}

TEST_F(SceneLoaderTest, UnknownSceneIsLoggedAndReportedAsAFailure) {
    engine::Log::Capture log;
    loader->Load("Nowhere", onLoaded, onFailed);
    EXPECT_EQ(failed, 1) << "reported at once";
    loader->Load(7, onLoaded, onFailed);
    EXPECT_EQ(failed, 2);
    loader->Load("Nowhere", onLoaded); // no failure callback: nothing is called
    eng.RunFrames(30);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(Active(), "Main");

    int errors = 0;
    for (const auto& entry : log.Entries())
        if (entry.type == engine::LogType::Error) ++errors;
    // Two failures by name and one by index: the load without a failure callback is logged like
    // the others.
    EXPECT_EQ(errors, 3);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' could not be loaded"));
    EXPECT_TRUE(log.Contains("build index 7"));
}

TEST_F(SceneLoaderTest, ByIndexAndReloadCallBackTheFrameAfterTheLoad) {
    int frameLoaded = -1;
    eng.Scenes().AddLoadedListener([&](engine::Scene&) { frameLoaded = engine::Time::Get().FrameCount(); });
    int frameCalled = -1;
    loader->Load(
        1, [&] { frameCalled = engine::Time::Get().FrameCount(); }, onFailed);
    ASSERT_TRUE(eng.RunUntil([&] { return frameCalled > 0; }, 10));
    EXPECT_EQ(Active(), "BattleScene");
    EXPECT_EQ(frameCalled, frameLoaded + 1);

    // Back to "Main", whose builder counts its runs, so that the reload can be seen. This load
    // goes by name and thus waits the 0.3 s, hence the larger frame limit.
    loader->Load("Main", onLoaded);
    ASSERT_TRUE(eng.RunUntil([&] { return loaded > 0; }, 120));
    const int builds = mainBuilds;
    // Reset, or the wait below would end at once on the frame number left by the load by index.
    frameCalled = -1;
    loader->ReloadCurrentScene([&] { frameCalled = engine::Time::Get().FrameCount(); }, onFailed);
    ASSERT_TRUE(eng.RunUntil([&] { return frameCalled > 0; }, 10));
    // A reload runs the scene's builder again, exactly once, even though the scene is already the
    // active one.
    EXPECT_EQ(mainBuilds, builds + 1);
    EXPECT_EQ(frameCalled, frameLoaded + 1);
    EXPECT_EQ(failed, 0);
}
