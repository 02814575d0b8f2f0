/*
 * Plays battles from start to finish and checks two things that single-feature tests cannot: that
 * a seed fully decides a battle, and that finished battles leave no listeners behind. The first
 * test compares everything recorded from separate worlds; the second reuses one world fifty times
 * and counts subscribers after each teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestWorld.h"
#include "battle/CustomEventManager.h"
#include "battle/FightUtils.h"
#include "core/CounterType.h"

using namespace App::Battle;
using CodeBase::Infrastructure::CounterType;

namespace {

// Holds plain values only, so runs can be compared after their worlds are gone.
struct BattleRun {
    std::vector<std::string> log;
    std::vector<int64_t> rows;
    bool playerWin = false, enemyWin = false;
};

BattleRun Play(uint32_t seed) {
    BattleRun run;
    // Capturing begins before the world is built, so start-up lines are compared too.
    engine::Log::Capture capture;
    BattleTest::World world(seed);
    world.Start();
    const auto result = world.PlayToTheEnd();
    run.playerWin = result.IsPlayerWin;
    run.enemyWin = result.IsEnemyWin;
    // The order matters: the first two rows are the healths that the draw check reads by index.
    for (const char* key :
         {"PlayerHealth", "EnemyHealth", "PlayerMana", "EnemyMana", "EnemyBath", "EnemyBath_level", "BATTLES_COUNT"})
        run.rows.push_back(world.data.GetLong(key));
    for (auto type : {CounterType::BATTLES_WIN, CounterType::BATTLES_LOOSE})
        run.rows.push_back(static_cast<int64_t>(world.counters.GetMoney(type)));
    run.log = capture.Lines();
    return run;
}

} // namespace

TEST(WholeBattleTest, TheSameSeedAndScriptGiveTheSameLogRowsAndWinner) {
    const BattleRun first = Play(2024);
    const BattleRun second = Play(2024);
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.rows, second.rows);
    EXPECT_EQ(first.playerWin, second.playerWin);
    EXPECT_EQ(first.enemyWin, second.enemyWin);
    // Neither side may be named winner only if both ended with equal health.
    EXPECT_TRUE(first.playerWin || first.enemyWin || first.rows[0] == first.rows[1]);

    // Another seed rolls another enemy or other hits somewhere.
    bool differs = false;
    // Stops playing further seeds once one has differed.
    for (uint32_t seed : {1u, 2u, 3u}) differs = differs || Play(seed).rows != first.rows;
    EXPECT_TRUE(differs);
}

TEST(WholeBattleTest, FiftyBattlesInOneRunLeaveNoGrowingListeners) {
    BattleTest::World world(77);
    std::vector<size_t> busCounts, eventCounts;
    int wins = 0, losses = 0;
    for (int battle = 0; battle < 50; ++battle) {
        BattleViewController::roundIndex() = 1; // as the result screen does on the way out
        world.Start();
        const auto result = world.PlayToTheEnd();
        wins += result.IsPlayerWin;
        losses += result.IsEnemyWin;
        world.factory.Cleanup();
        world.controller.reset();
        // The step completes pending destruction, so the counts below see only listeners that
        // really stayed.
        world.engine.Step();
        busCounts.push_back(world.bus.LiveSubscriberCount());
        eventCounts.push_back(CustomEventManager::CompleteFightState().ListenerCount() +
                              CustomEventManager::ActivateCardsEvent().ListenerCount() +
                              CustomEventManager::PreparingWeaponEvent().ListenerCount() +
                              CustomEventManager::ResettingWeaponEvent().ListenerCount() +
                              CustomEventManager::BeforePreparingState().ListenerCount());
    }
    // The world keeps some lasting listeners of its own, so the count after the first battle is
    // the yardstick and not zero.
    EXPECT_EQ(busCounts.front(), busCounts.back()) << "the bus keeps no listener of a finished battle";
    EXPECT_EQ(eventCounts.back(), 0u);
    EXPECT_EQ(world.counters.GetMoney(CounterType::BATTLES_WIN), wins);
    EXPECT_EQ(world.counters.GetMoney(CounterType::BATTLES_LOOSE), losses);
    // This count follows the battles won, not the fifty played.
    EXPECT_EQ(FightUtils::BattlesCount(world.data), wins);
}
