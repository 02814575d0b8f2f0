#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// Fails in the callback it is told to, every time; counts the calls that got through.
struct Faulty : Component {
    std::string failIn;
    int updates = 0, lateUpdates = 0, fixedUpdates = 0;
    void Fail(const char* where) {
        if (failIn == where) throw std::runtime_error(std::string("broken ") + where);
    }
    void Start() override { Fail("Start"); }
    void Update() override {
        ++updates;
        Fail("Update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        Fail("FixedUpdate");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Fail("LateUpdate");
    }
};

} // namespace

// An error raised by a component during a frame ends that call only: it is logged, the other
// components' calls of the frame still run, and the next frames come.
TEST(FrameErrors, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    for (const char* where : {"Start", "Update", "FixedUpdate", "LateUpdate"}) {
        Log::Capture log;
        Engine engine;
        auto* faulty = GameObject::Create("Faulty")->AddComponent<Faulty>();
        faulty->failIn = where;
        auto* healthy = GameObject::Create("Healthy")->AddComponent<Faulty>();
        ASSERT_NO_THROW(engine.RunFrames(6)) << where;
        EXPECT_TRUE(log.Contains(std::string("broken ") + where)) << where;
        EXPECT_EQ(log.Entries().front().type, LogType::Exception) << where;
        EXPECT_EQ(healthy->updates, 6) << where;
        EXPECT_EQ(healthy->lateUpdates, 6) << where;
        EXPECT_GT(healthy->fixedUpdates, 3) << where;
        // A failed Start counts as started, as on the device: its frame steps run from then on.
        EXPECT_EQ(faulty->updates, 6) << where;
    }
}

TEST(FrameErrors, AFailingApplicationListenerDoesNotStopTheOthers) {
    Log::Capture log;
    Engine engine;
    bool heard = false;
    Application::AddPauseListener([](bool) { throw std::runtime_error("listener broke"); });
    Application::AddPauseListener([&](bool paused) { heard = paused; });
    ASSERT_NO_THROW(Application::Pause());
    EXPECT_TRUE(heard);
    EXPECT_TRUE(log.Contains("listener broke"));
}
