/*
 * Plays battles on game time that moves when a test steps it, and checks the rounds, the ways a
 * battle ends and the use of a booster. A started battle goes from PreBattleState to
 * PlayerPreparingState, waits there for the ready button, passes through FightingState and returns
 * to PreBattleState. Damage or a GameOverSignal breaks this cycle. An end is reported at once by
 * BattleEndSignal and shown by ShowEndBattleViewSignal, which may come later, so the tests collect
 * the two in separate lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BattleTestWorld.h"
#include "battle/BattleStateMachine.h"
#include "battle/CustomEventManager.h"
#include "battle/DamageHandler.h"
#include "battle/FightUtils.h"
#include "battle/FightingState.h"
#include "battle/IVorrel.h"
#include "battle/PlayerPreparingState.h"
#include "battle/PreBattleState.h"
#include "battle/VorrelStatsHandler.h"
#include "core/CounterType.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "foundation/data/SqliteDatabase.h"

using namespace App::Battle;
namespace Signals = App::Signals;
using CodeBase::Infrastructure::CounterType;

namespace {

class BattleRoundsTest : public ::testing::Test {
protected:
    // Tells whether the battle is in this state; false while the controller has no state machine.
    // The world must have been started, as the controller is dereferenced.
    template <class TState>
    bool Active() {
        auto* machine = static_cast<BattleController&>(*_world.controller).StateMachine();
        return machine && dynamic_cast<TState*>(machine->ActiveState());
    }
    // The scripted player: presses ready when the button responds.
    void PressReady() {
        // The click is handled inside Invoke, so the fight has begun when this returns. A failed
        // ASSERT leaves this helper but not the test that called it.
        auto* button = _world.view->readyButton.Get();
        ASSERT_TRUE(button->IsInteractable()) << "the ready button responds while preparing";
        button->OnClick().Invoke();
    }
    // The x of the bath's physics body, which is what the swim and the charge move.
    float BodyX(VorrelController& fighter) {
        return fighter.GetVorrelInfo().BathFastenersHandler->BathRigidbody()->Position().x;
    }
    VorrelStatsHandler& Stats(VorrelController& fighter) { return *fighter.GetVorrelInfo().StatsHandler; }
    // The component that takes damage. It is gone once a battle is over, so this may be called
    // only while the battle still runs.
    DamageHandler& Receiver(VorrelController& fighter) {
        return *fighter.Owner().GetComponentInChildren<DamageHandler>();
    }
    // Plays rounds (ready pressed as soon as preparing) until the number of fights has begun.
    void PlayUntilFight(int fight) {
        for (int round = _fightsBegun; round < fight; ++round) {
            ASSERT_TRUE(_world.RunUntil([&] { return Active<PlayerPreparingState>(); }));
            PressReady();
            ++_fightsBegun;
        }
    }

    BattleTest::World _world;
    // Lists and not single values, so that a second report of the same end shows up as a wrong
    // size.
    std::vector<Signals::ShowEndBattleViewSignal> _results;
    std::vector<App::Achievements::BattleEndSignal> _ends;
    int _fightsBegun = 0;

    // Subscribes before any test starts a battle, so no early signal is missed.
    void SetUp() override {
        _world.bus.Subscribe<Signals::ShowEndBattleViewSignal>(
            [this](const Signals::ShowEndBattleViewSignal& signal) { _results.push_back(signal); });
        _world.bus.Subscribe<App::Achievements::BattleEndSignal>(
            [this](const App::Achievements::BattleEndSignal& signal) { _ends.push_back(signal); });
    }
};

} // namespace

// One long battle in which each part builds on the state the last one left: the swim in, a charge,
// the mana of three rounds, the log of the states and a win. The steps cannot be reordered without
// changing the expected numbers.
TEST_F(BattleRoundsTest, ARandomBattleRunsRoundsOfPreBattlePreparingAndFightingWithTheirTimesAndMana) {
    engine::Log::Capture log;
    // Taken before Start, since the 3 s measured below count from the set-up.
    const float started = _world.Now();
    _world.Start();
    auto& player = _world.Player();
    auto& enemy = _world.Enemy();
    EXPECT_EQ(player.Owner().Name(), "[Player]");
    EXPECT_EQ(enemy.Owner().Name(), "[Enemy]");

    // The player carries a close-distance weapon, so it charges; the enemy does not.
    BattleTest::FakeFastener brushMount(App::SetupsScript::WeaponActionType::ATTACK_CLOSE_DISTANCE);
    // The mount must be in the hub's list before ListenToFasteners, and Mount must come after it:
    // the fake reports an item through the listener it has by then and stays silent without one.
    player.GetVorrelInfo().BathFastenersHandler->_fasteners.push_back(&brushMount);
    player.GetVorrelInfo().Vorrel->ListenToFasteners(player);
    brushMount.Mount(App::SetupsScript::WeaponType::BRUSH, nullptr);
    EXPECT_TRUE(player.CanMove());
    EXPECT_FALSE(enemy.CanMove());

    // Both swim in from their zero points to their start points in 1.8 s.
    EXPECT_NEAR(BodyX(player), -9, 0.01);
    // A little more than the 1.8 s swim, so both have arrived: the player from -9 to -4, the enemy
    // from 9 to 4.
    _world.engine.RunSeconds(1.9f);
    EXPECT_NEAR(BodyX(player), -4, 0.05);
    EXPECT_NEAR(BodyX(enemy), 4, 0.05);

    ASSERT_TRUE(_world.RunUntil([&] { return Active<PlayerPreparingState>(); }));
    EXPECT_NEAR(_world.Now() - started, 3.0f, 0.05f) << "the first pre-battle: 1.5 s, the boosters, 1.5 s";
    // The first preparation starts with 4 mana. The grants that follow make it 4 + 3 = 7, 7 + 3 =
    // 10 and 10 + 5 = 15.
    EXPECT_EQ(Stats(player).CurrentManaPoint(), 4);
    EXPECT_EQ(BattleViewController::roundIndex(), 1);

    PressReady();
    ASSERT_TRUE(Active<FightingState>());
    // The press has already entered the fight, so the fight's length is measured from this moment.
    const float fightStarted = _world.Now();
    EXPECT_FALSE(_world.view->readyButton->IsInteractable()) << "no ready during the fight";
    // 0.25 s in the round index rises; 1 s later the player drives at the enemy's bath for 2 s.
    _world.engine.RunSeconds(0.3f);
    EXPECT_EQ(BattleViewController::roundIndex(), 2);
    EXPECT_EQ(_world.view->RoundCount(), 1);
    // Now 0.3 + 1.5 = 1.8 s into the fight. The drive began at 0.25 + 1 = 1.25 s, so the player
    // has been moving for about half a second and must have left -4 behind.
    _world.engine.RunSeconds(1.5f);
    EXPECT_GT(BodyX(player), -3.5f) << "charging";
    EXPECT_NEAR(BodyX(enemy), 4, 0.05) << "the enemy stays";
    ASSERT_TRUE(_world.RunUntil([&] { return Active<PreBattleState>(); }));
    EXPECT_NEAR(_world.Now() - fightStarted, 3.75f, 0.06f) << "0.25 + 2 + 1.5 s";
    EXPECT_EQ(Stats(player).CurrentManaPoint(), 7);
    EXPECT_EQ(Stats(enemy).CurrentManaPoint(), 7);
    // Compares the whole list, so a stage that is skipped, repeated or out of order fails. The
    // fake starts its item at the stage the item names, here the last of the four.
    EXPECT_EQ(brushMount.stages,
              (std::vector<ActivationState>{ActivationState::BEFORE_TIMER, ActivationState::UNTIL_MOVING,
                                            ActivationState::BEFORE_MOVING, ActivationState::CLOSE_DISTANCE}));
    EXPECT_EQ(brushMount.equipment->started, 1) << "the brush acts at CLOSE_DISTANCE";
    _world.engine.RunSeconds(1.2f);
    EXPECT_NEAR(BodyX(player), -4, 0.1) << "back at the start point";

    // Later pre-battles pass at once; round 2 gives 3 mana again, round 3 gives 5.
    ASSERT_TRUE(_world.RunUntil([&] { return Active<PlayerPreparingState>(); }));
    PressReady();
    ASSERT_TRUE(_world.RunUntil([&] { return Active<PlayerPreparingState>(); }));
    EXPECT_EQ(Stats(player).CurrentManaPoint(), 10);
    PressReady();
    ASSERT_TRUE(_world.RunUntil([&] { return Active<PlayerPreparingState>(); }));
    EXPECT_EQ(Stats(player).CurrentManaPoint(), 15);
    EXPECT_EQ(Stats(enemy).CurrentManaPoint(), 15);
    EXPECT_EQ(_world.data.GetLong("PlayerMana"), 15);

    // Keeps the lines about entering and completing a state; whatever else was logged in between
    // does not disturb the order.
    std::vector<std::string> cycle;
    for (const auto& line : log.Lines())
        if (line.find("[BattleController] Set state") != std::string::npos ||
            line.find(" - OnComplete") != std::string::npos)
            cycle.push_back(line);
    // Ends the test when there are too few lines, so the indexing below stays within the list.
    ASSERT_GE(cycle.size(), 7u);
    const std::vector<std::string> firstRound = {
        "[BattleController] Set state PreBattleState",       "PreBattleState - OnComplete",
        "[BattleController] Set state PlayerPreparingState", "PlayerPreparingState - OnComplete",
        "[BattleController] Set state FightingState",        "FightingState - OnComplete",
        "[BattleController] Set state PreBattleState"};
    for (size_t i = 0; i < firstRound.size(); ++i)
        EXPECT_NE(cycle[i].find(firstRound[i]), std::string::npos) << i << ": " << cycle[i];

    // Damage on the enemy ends the battle in the next fight: one result, once it has sunk.
    PressReady();
    // Half a second in is still before the drive, so the end comes from the damage below and not
    // from a collision.
    _world.engine.RunSeconds(0.5f);
    const float winsBefore = _world.counters.GetMoney(CounterType::BATTLES_WIN);
    // Far more than any health here; the health stops at 0 and does not go negative.
    Receiver(enemy).ApplyDamage(1e6f, true, false);
    EXPECT_EQ(Stats(enemy).CurrentHealthPointProperty(), 0);
    // The end is decided and reported inside ApplyDamage, while the result view has to wait for
    // the bath to sink.
    ASSERT_EQ(_ends.size(), 1u);
    EXPECT_TRUE(_ends[0].IsWin);
    EXPECT_TRUE(_results.empty()) << "the result waits for the sinking";
    _world.engine.RunSeconds(1.1f);
    ASSERT_EQ(_results.size(), 1u);
    EXPECT_TRUE(_results[0].IsPlayerWin);
    EXPECT_FALSE(_results[0].IsEnemyWin);
    EXPECT_EQ(_world.counters.GetMoney(CounterType::BATTLES_WIN), winsBefore + 1);
    EXPECT_EQ(_world.counters.GetMoney(CounterType::BATTLES_LOOSE), 0);
    EXPECT_EQ(FightUtils::BattlesCount(_world.data), 1);
    EXPECT_EQ(player.GetVorrelInfo().BathFastenersHandler->CurrentAnimation(), "win_anim");

    // The battle stays over: no state follows, and no bath takes damage any more.
    _world.engine.RunSeconds(6);
    // Six seconds are more than the 3.75 s of a whole fight, so a machine that still ran would
    // have left this state by now.
    EXPECT_TRUE(Active<FightingState>());
    EXPECT_EQ(player.Owner().GetComponentInChildren<DamageHandler>(), nullptr);
    EXPECT_GT(Stats(player).CurrentHealthPointProperty(), 0);
    EXPECT_EQ(_results.size(), 1u);
    EXPECT_EQ(_ends.size(), 1u);
}

namespace {

// One way for a battle to end and what must follow from it. The healths are the ones sent in
// GameOverSignal: the baths themselves take no damage in these cases.
struct EndCase {
    const char* name;
    int fight;              // the fight in which it ends (0: during the first preparation)
    bool duringPreparation; // the give-up comes while preparing the round after `fight`
    int64_t enemyHealth, playerHealth;
    bool boss;
    bool playerWin, enemyWin;
    bool sinks; // the result waits for a sinking
};

} // namespace

TEST_F(BattleRoundsTest, EveryEndOfBattleIsDecidedReportedCountedAndShownOnce) {
    // A side at 0 loses, and equal healths are a draw with neither side winning. Unequal healths
    // above 0, such as 100 to 50, are the player's give-up and count as the enemy's win. That one
    // needs no sinking.
    const std::vector<EndCase> cases = {
        {"enemy at 0", 1, false, 0, 120, false, true, false, true},
        {"player at 0", 1, false, 80, 0, false, false, true, true},
        {"draw at 0", 1, false, 0, 0, false, false, false, true},
        {"equal healths", 1, false, 90, 90, false, false, false, true},
        {"give-up in a fight", 1, false, 100, 50, false, false, true, false},
        {"give-up while preparing", 1, true, 100, 50, false, false, true, false},
        {"boss beaten", 2, false, 0, 30, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so that the counters and the store start empty and the expected
        // counts are 0 or 1.
        BattleTest::World world;
        std::vector<Signals::ShowEndBattleViewSignal> results;
        std::vector<App::Achievements::BattleEndSignal> ends;
        world.bus.Subscribe<Signals::ShowEndBattleViewSignal>(
            [&](const Signals::ShowEndBattleViewSignal& signal) { results.push_back(signal); });
        world.bus.Subscribe<App::Achievements::BattleEndSignal>(
            [&](const App::Achievements::BattleEndSignal& signal) { ends.push_back(signal); });
        auto& controller = world.Start(c.boss ? BattleType::BOSS : BattleType::RANDOM);
        // The state type cannot be deduced from an argument, which is why the calls spell out
        // operator().
        auto active = [&]<class T>() { return dynamic_cast<T*>(controller.StateMachine()->ActiveState()) != nullptr; };
        // A press leaves the preparation at once, so the next wait finds the following round and
        // not the same one. Two passes put the boss case in its second fight.
        for (int fight = 0; fight < c.fight; ++fight) {
            ASSERT_TRUE(world.RunUntil([&] { return active.operator()<PlayerPreparingState>(); }));
            world.view->readyButton->OnClick().Invoke();
        }
        // A give-up while preparing needs the fight just begun to finish first; the other cases
        // end 0.5 s into it.
        if (c.duringPreparation) ASSERT_TRUE(world.RunUntil([&] { return active.operator()<PlayerPreparingState>(); }));
        else world.engine.RunSeconds(0.5f);

        world.bus.Fire(Signals::GameOverSignal{c.enemyHealth, c.playerHealth});
        // Taken as an end of its own, 0 to 0 would be a draw and add a second report, so the
        // counts below show that it was ignored.
        world.bus.Fire(Signals::GameOverSignal{0, 0}); // a second end does nothing
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].IsWin, c.playerWin);
        EXPECT_EQ(ends[0].IsBoss, c.boss);
        // A give-up shows its result inside Fire. The others have none yet.
        EXPECT_EQ(results.size(), c.sinks ? 0u : 1u);
        // Long enough for the sinking; in a draw two baths sink, yet one result may come.
        world.engine.RunSeconds(1.2f);
        ASSERT_EQ(results.size(), 1u) << "the result comes once, also when both sink";
        EXPECT_EQ(results[0].IsPlayerWin, c.playerWin);
        EXPECT_EQ(results[0].IsEnemyWin, c.enemyWin);
        // Wins over a boss have their own counter, a draw moves none of the three, and the number
        // of battles rises with a win only.
        EXPECT_EQ(world.counters.GetMoney(CounterType::BATTLES_WIN), c.playerWin && !c.boss ? 1 : 0);
        EXPECT_EQ(world.counters.GetMoney(CounterType::BOSS_BATTLES_WIN), c.playerWin && c.boss ? 1 : 0);
        EXPECT_EQ(world.counters.GetMoney(CounterType::BATTLES_LOOSE), c.enemyWin ? 1 : 0);
        EXPECT_EQ(FightUtils::BattlesCount(world.data), c.playerWin ? 1 : 0);

        // Nothing more happens: no further round, no second result.
        const bool wasPreparing = active.operator()<PlayerPreparingState>();
        // Longer than the rest of a fight and the pre-battle after it, so a further round would
        // show. The state noted before decides what must hold now.
        world.engine.RunSeconds(8);
        if (!wasPreparing) {
            EXPECT_TRUE(active.operator()<FightingState>());
        } else {
            world.view->GoToFight(); // even a ready press after a give-up starts no fight
            EXPECT_FALSE(active.operator()<FightingState>());
        }
        EXPECT_EQ(results.size(), 1u);
        EXPECT_EQ(ends.size(), 1u);
    }
}

// Mended: the first pre-battle phase clears the chosen flags in the store too, so a battle after a
// restart, or one started again from the results, does not apply a spent booster again.
TEST_F(BattleRoundsTest, AChosenBoosterIsInForceForTheFirstRoundAndNoLongerChosenInTheStore) {
    auto& boosters = _world.data.GetBoosterCollectionData()->BoosterCollection;
    boosters[1]->isChosen = true; // FREEZE
    // Hands the choice to the data service before the battle starts, so that the 0 read at the end
    // stands for a flag that was cleared.
    _world.data.UpdateBoosterCollectionData();
    std::vector<Signals::ActivateBoosterSignal> heard;
    _world.bus.Subscribe<Signals::ActivateBoosterSignal>(
        [&](const Signals::ActivateBoosterSignal& signal) { heard.push_back(signal); });
    _world.Start();
    ASSERT_TRUE(_world.RunUntil([&] { return Active<PlayerPreparingState>(); }));

    // One signal per booster. IsUsed false puts its booster in force and true marks it as not in
    // force, so the chosen one differs from the other two.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].BoosterType, App::Boosters::BoosterType::FREEZE);
    EXPECT_FALSE(heard[1].IsUsed) << "in force for the coming round";
    EXPECT_TRUE(heard[0].IsUsed && heard[2].IsUsed);
    // The query below opens the database a second time and sees just what has been written to it,
    // so the helper is told of a pause first.
    engine::GameObject::FindObjectOfType<Library::Data::VorrDataHelper>()->OnApplicationPause(true);
    Library::Data::SqliteDatabase database(
        engine::GameObject::FindObjectOfType<Library::Data::SqlManager>()->DatabasePath());
    // The sum over the rows is 0 only when no booster is still chosen.
    EXPECT_EQ(database.Query("SELECT SUM(isChosen) FROM BoosterInfo").at(0).at(0), Library::Data::SqlValue(int64_t{0}));
}
