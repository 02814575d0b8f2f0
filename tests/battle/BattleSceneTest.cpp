/*
 * Presses the battle scene's back button and fires booster signals in a full world, then checks
 * the reported events, the clearing of subscribers and which objects are active. Back goes by the
 * round index that BattleViewController shares, which the tests set by hand instead of playing
 * rounds. A BattleEndSignal changes what back does afterwards, so the order of the presses
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestWorld.h"
#include "battle/BattleScene.h"
#include "engine/ui/Button.h"
#include "services/analytics/IAnalytics.h"

using namespace App::Battle;

using BattleTest::RecordingAnalytics;

TEST(BattleSceneTest, BackLeavesAtOnceBeforeTheFirstFightAndReportsTheBossOnlyOnAnActualLeave) {
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss" : "random");
        RecordingAnalytics analytics;
        BattleTest::World world(11, true, &analytics);
        world.Start(boss ? BattleType::BOSS : BattleType::RANDOM);
        world.engine.Step();
        int cleared = 0;
        // Counts the signal a real leave sends, which tells a leave from a press that just opens
        // the dialog.
        world.bus.Subscribe<App::Signals::ClearSubscribersAfterFightSignal>([&] { ++cleared; });
        auto* scene = engine::GameObject::FindObjectOfType<BattleScene>();
        ASSERT_NE(scene, nullptr);

        // A fight has begun: the leave dialog asks first; nothing is reported yet.
        BattleViewController::roundIndex() = 2;
        // With the index above 1 the press must leave no trace: no event and no clearing.
        scene->Back->OnClick().Invoke();
        EXPECT_TRUE(analytics.events.empty());
        EXPECT_EQ(cleared, 0);

        BattleViewController::roundIndex() = 1;
        scene->Back->OnClick().Invoke();
        EXPECT_EQ(cleared, 1);
        EXPECT_EQ(BattleViewController::roundIndex(), 1);
        // A leave reports the end of the game, and in a boss fight the end of that fight after it.
        std::vector<std::string> expected = {"game_end result=leave"};
        if (boss) expected.push_back("game_boss_end result=leave");
        EXPECT_EQ(analytics.events, expected);

        // Once the battle has ended (its result reported), back only leaves.
        world.bus.Fire(App::Achievements::BattleEndSignal{true, boss});
        // With index 4 and no end the dialog would come up. The end makes back leave directly: the
        // index returns to 1, but the clearing and the events are not repeated.
        BattleViewController::roundIndex() = 4;
        scene->Back->OnClick().Invoke();
        EXPECT_EQ(cleared, 1);
        EXPECT_EQ(analytics.events, expected);
        EXPECT_EQ(BattleViewController::roundIndex(), 1);
    }
}

// The first world has the tutorial still to do, the second has it done; the offer's button must
// differ between them.
TEST(BattleSceneTest, TheVideoOfferIsHiddenInTheBattleTutorialAndTheFreezeBlockerFollowsTheBooster) {
    BattleTest::World tutorial(11, false);
    tutorial.engine.Step();
    auto* scene = engine::GameObject::FindObjectOfType<BattleScene>(true);
    EXPECT_FALSE(scene->Ads->Owner().ActiveSelf());
    EXPECT_FALSE(scene->AdsText->ActiveSelf());

    BattleTest::World world(11);
    world.engine.Step();
    auto* battleScene = engine::GameObject::FindObjectOfType<BattleScene>(true);
    EXPECT_TRUE(battleScene->Ads->Owner().ActiveSelf());
    // IsUsed false puts the freeze in force and shows the blocker; the same signal with true takes
    // it away.
    world.bus.Fire(App::Signals::ActivateBoosterSignal{App::Boosters::BoosterType::FREEZE, false});
    EXPECT_TRUE(battleScene->enemyBlocker->ActiveSelf());
    world.bus.Fire(App::Signals::ActivateBoosterSignal{App::Boosters::BoosterType::FREEZE, true});
    EXPECT_FALSE(battleScene->enemyBlocker->ActiveSelf());
}
