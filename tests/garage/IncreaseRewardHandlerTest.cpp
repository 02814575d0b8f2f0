/*
 * Checks how a stored end time, counted in clock ticks, turns a garage button into a running
 * countdown and back. The tests earn that end time with a reward or write it themselves, build the
 * button through Open and read the outcome through Running. Time is read from the engine's clock,
 * so a test moves it by hand instead of waiting.
 */
#include <gtest/gtest.h>

#include "GarageWorld.h"
#include "core/BattleSetup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/IncreaseRewardHandler.h"
#include "ui/timers/CountdownTimer.h"

using namespace GarageTest;

namespace {

constexpr int64_t MINUTE = IncreaseRewardHandler::TICKS_PER_MINUTE;

struct DoubleReward : ::testing::Test {
    World world;
    App::SetupsScript::BattleSetup battle;
    IncreaseRewardHandler* handler = nullptr;

    void SetUp() override {
        battle.X2BonusDuration = 30;
        world.container.BindInstance(static_cast<const App::SetupsScript::BattleSetup&>(battle));
    }
    // The garage opens: the handler starts.
    void Open() {
        auto* button = world.Panel("X2");
        handler = button->AddComponent<IncreaseRewardHandler>();
        handler->x2Reward = button->AddComponent<engine::Button>();
        handler->x2Icon = button->AddComponent<engine::Image>();
        handler->activeSprite = "running";
        handler->notActive = "idle";
        handler->adReadyIcon = world.Panel("AdReady", button)->AddComponent<engine::Image>();
        auto* timer = world.Panel("Timer", button);
        timer->AddComponent<engine::Text>();
        handler->timer = timer->AddComponent<Library::Timers::CountdownTimer>();
        world.container.Inject(*handler);
        world.engine.Step();
    }
    int64_t Now() { return world.engine.Clock().UtcNowTicks(); }
    // Takes the timer object's active state as the answer and holds the button, its sprite and the
    // stored flag against it, so even a call made for its return value fails the test when they
    // disagree.
    bool Running() {
        const bool shown = handler->timer->Owner().ActiveSelf();
        EXPECT_EQ(handler->x2Reward->Interactable(), !shown);
        EXPECT_EQ(handler->x2Icon->Sprite(), shown ? "running" : "idle");
        EXPECT_EQ(world.data.GetX2RewardState(), shown) << "the stored flag follows the view";
        return shown;
    }
};

TEST_F(DoubleReward, AVideoBuysThirtyMinutesThatRunOutOnTheButton) {
    Open();
    EXPECT_FALSE(Running());
    const int64_t t = Now();
    handler->Reward();
    // 30 * 60 seconds at 10'000'000 ticks each. No frame runs between reading t and the reward, so
    // the end can be compared exactly.
    EXPECT_EQ(world.data.GetX2Reward(), t + 18'000'000'000);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(handler->adReadyIcon->Owner().ActiveSelf());
    EXPECT_EQ(handler->timer->GetDurationTicks(), 30 * MINUTE);
    world.engine.Clock().AdvanceSeconds(30 * 60);
    world.engine.RunSeconds(0.5f);
    EXPECT_FALSE(Running()) << "the countdown's end switches it off";
}

TEST_F(DoubleReward, AReopenedGarageShowsWhatIsLeft) {
    struct Case {
        int64_t endFromNow;
        bool running;
    };
    // An end equal to the present moment already counts as over.
    for (const Case c : {Case{20 * MINUTE, true}, Case{0, false}, Case{-MINUTE, false}}) {
        world.data.SetX2Reward(Now() + c.endFromNow);
        // Stored the wrong way round, so that Running passes only if opening the garage corrects
        // the flag from the end time.
        world.data.SetX2RewardState(!c.running);
        Open();
        EXPECT_EQ(Running(), c.running) << c.endFromNow;
        if (c.running) {
            EXPECT_EQ(handler->timer->GetDurationTicks(), world.data.GetX2Reward() - Now()) << "the time left";
        }
        // Each round builds its own button, so the old one goes first, with a step for the
        // removal.
        engine::GameObject::Destroy(&handler->Owner());
        world.engine.Step();
    }
}

TEST_F(DoubleReward, NoVideoNoReward) {
    Open();
    handler->x2Reward->OnClick().Invoke(); // no ads helper in the scene
    EXPECT_EQ(world.data.GetX2Reward(), 0);
    EXPECT_FALSE(Running());
}

} // namespace
