/*
 * Runs the whole game and follows the state machine from scene to scene. Entering LoadLevelState
 * with a scene name fades the curtain in, loads the scene, waits, and lets the splitter pick
 * GameLoopState for the garage or BattleGameState for a battle. Tests start in the tutorial battle
 * with the curtain gone, enter a scene, then run the engine until the expected state is active. An
 * unknown scene or a failed battle set-up is logged and ends in Main.
 */
#include <gtest/gtest.h>

#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/Scopes.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"
#include "garage/entrance/LogoScreen.h"
#include "services/gdpr/Service/GdprService.h"
#include "startup/Game.h"
#include "startup/bootstrap/GameBootstrapper.h"
#include "startup/states/BattleGameState.h"
#include "startup/states/GameLoopState.h"
#include "startup/states/SplitterState.h"

using namespace CodeBase::Infrastructure;
using namespace CodeBase::Infrastructure::States;

namespace {

// A running game past consent (the consent library's own record says accepted), in its first
// scene, the tutorial battle.
class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before StartGame, since start-up reads it to decide whether to ask for consent,
        // and no test here taps the accept button.
        engine::PlayerPrefs::SetInt(Vantrel::GDPR::Logic::Service::GdprService::PreferenceKey(), 1);
        StartGame();
        ASSERT_TRUE(_engine.RunUntil([&] { return Active<BattleGameState>(); }, 600));
        _engine.RunSeconds(1); // the curtain fades out
    }

    GameStateMachine& Machine() { return engine::Scopes::Project().Resolve<GameStateMachine>(); }
    template <class TState>
    bool Active() {
        // The bootstrapper is looked for first, so the machine is not resolved before the game has
        // created it. A null active state simply gives false, because dynamic_cast passes null
        // through.
        auto* bootstrapper = engine::GameObject::FindObjectOfType<GameBootstrapper>();
        return bootstrapper && dynamic_cast<TState*>(Machine().ActiveState());
    }
    float CurtainAlpha() { return engine::GameObject::FindObjectOfType<LoadingCurtain>(true)->Curtain->Alpha(); }
    std::string Scene() { return engine::SceneManager::Get().ActiveScene().Name(); }

    engine::Engine _engine;
};

} // namespace

TEST_F(SceneFlowTest, ASceneChangeFadesTheCurtainInLoadsWaitsAndLetsTheSplitterChoose) {
    EXPECT_EQ(CurtainAlpha(), 0.0f) << "the battle's set-up hid the curtain";
    auto& info = engine::Scopes::Project().Resolve<IGameInfoService>();
    // Raised here so that the false after the load shows that entering the garage cleared it.
    info.SetIsBossFight(true);
    Machine().Enter<LoadLevelState, std::string>("Main");

    // Steps of 0.035, the first inside Show and then one a frame: opaque after 29 steps, then the load.
    int frames = 0;
    while (CurtainAlpha() < 1.0f && frames < 100) {
        _engine.Step();
        ++frames;
    }
    // 28 steps of 0.035 give 0.98 and the 29th gives 1.015, so 29 are needed to become opaque.
    // Enter has already made the first one, which leaves 28 frames for the loop.
    EXPECT_EQ(frames, 28);
    // The old scene must still be active when the curtain turns opaque, or the player would see
    // the change.
    EXPECT_EQ(Scene(), "BattleScene");
    ASSERT_TRUE(_engine.RunUntil([&] { return Scene() == "Main"; }, 10));
    // Taken in the frame where the scene has changed, so the difference below covers just the wait
    // before the splitter. The 1e-4 allows for float rounding.
    const float loadedAt = engine::Time::Get().GameTime();
    ASSERT_TRUE(_engine.RunUntil([&] { return Active<GameLoopState>(); }, 60));
    EXPECT_GE(engine::Time::Get().GameTime() - loadedAt, 0.3f - 1e-4f) << "the splitter comes 0.3 s after the load";
    EXPECT_FALSE(info.IsBossFight()) << "the garage clears the boss flag";
    // Exact equality works because RunUntil stops as soon as the state is active, before the clock
    // moves on from the stored time.
    EXPECT_EQ(engine::Scopes::Project().Resolve<IDataService>().GetLastSessionTicks(), _engine.Clock().UtcNowTicks());
    EXPECT_LT(CurtainAlpha(), 1.0f) << "the garage's entrance hides the curtain";

    // With an argument this sets the flag; without one, as below, it reads it. It is raised so
    // that the battle has something to clear.
    info.IsEnemyCardsOpenByAds(true);
    Machine().Enter<LoadLevelState, std::string>("BattleScene");
    ASSERT_TRUE(_engine.RunUntil([&] { return Active<BattleGameState>(); }, 120));
    EXPECT_FALSE(info.IsEnemyCardsOpenByAds()) << "the enemy's cards start hidden";
    EXPECT_TRUE(App::Scenes::LogoScreen::isCurrentSession());
    EXPECT_NE(engine::GameObject::Find("[Enemy]"), nullptr);
    _engine.RunSeconds(1);
    EXPECT_EQ(CurtainAlpha(), 0.0f);
}

TEST_F(SceneFlowTest, TheGarageAfterABattleSkipsItsIntroAndShowsWhatTheIntroWouldLeave) {
    Machine().Enter<LoadLevelState, std::string>("Main");
    // The fixture has already played a battle in this session, which is why the garage takes the
    // path without the intro.
    ASSERT_TRUE(_engine.RunUntil([&] { return Active<GameLoopState>(); }, 200));
    _engine.RunSeconds(1);
    EXPECT_EQ(engine::GameObject::Find("LogoScreen"), nullptr) << "no intro within a session";
    EXPECT_NE(engine::GameObject::Find("Chests"), nullptr) << "the sign over the chest slots";
}

TEST_F(SceneFlowTest, AnUnknownSceneIsLoggedAndThePlayerGoesToMain) {
    // Capture starts before Enter, so a message logged inside that call is caught too.
    engine::Log::Capture log;
    Machine().Enter<LoadLevelState, std::string>("Nowhere");
    ASSERT_TRUE(_engine.RunUntil([&] { return Active<GameLoopState>(); }, 200));
    EXPECT_EQ(Scene(), "Main");
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneFlowTest, AFailedBattleSetUpIsLoggedAndThePlayerGoesToMain) {
    // A stored enemy bath the settings do not know fails the enemy's creation.
    engine::Log::Capture log;
    auto& data = engine::Scopes::Project().Resolve<IDataService>();
    // Changes the record the data service holds in memory. The factory then finds no row for 99
    // and its task for the enemy faults during the battle's set-up.
    data.GetBathData()->VorrelBathType = static_cast<App::SetupsScript::BathType>(99);
    Machine().Enter<LoadLevelState, std::string>("BattleScene");
    // Both conditions are needed: the scene's name changes first, and the state follows only after
    // the wait.
    ASSERT_TRUE(_engine.RunUntil([&] { return Scene() == "Main" && Active<GameLoopState>(); }, 300));
    EXPECT_TRUE(log.Contains("BathSetup has no bath of kind"));
}
