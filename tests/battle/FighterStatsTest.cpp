/*
 * Checks a fighter's health, mana, armour, attack and movement inside a running battle world
 * instead of in isolation. The fixture starts the world and then listens on its bus, so a test
 * changes a figure through the stats handler, the damage handler or a signal and afterwards reads
 * both the figure and the signals it caused. Start-up figures come from formulas and stored data,
 * so expectations are computed from those or taken as differences from a value read beforehand.
 * The movement test also depends on how many seconds of engine time have been run, because moves
 * and their callbacks finish only as time passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BattleTestWorld.h"
#include "battle/BathEffectController.h"
#include "battle/DamageHandler.h"
#include "battle/IVorrel.h"
#include "battle/VorrelMoverHandler.h"
#include "battle/VorrelStatsHandler.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Graphic.h"
#include "garage/CardCharactaristicsUtils.h"

using namespace App::Battle;
namespace Signals = App::Signals;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {

class FighterStatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.Start();
        _world.engine.Step(); // the baths' components start
        // The subscriptions are made after the start and the first step, so signals sent during
        // start-up are not counted.
        _world.bus.Subscribe<Signals::GameOverSignal>([this] { ++_gameOvers; });
        _world.bus.Subscribe<Signals::SwitchArmorSignal>(
            [this](const Signals::SwitchArmorSignal& signal) { _armorSwitches.push_back(signal); });
        _world.bus.Subscribe<Signals::StartNewRounsSignal>([this] { ++_newRounds; });
        _world.bus.Subscribe<Signals::MoveEffectSignal>(
            [this](const Signals::MoveEffectSignal& signal) { _moveEffects.push_back(signal.ShowEffect); });
    }
    VorrelStatsHandler& Stats(VorrelController& fighter) { return *fighter.GetVorrelInfo().StatsHandler; }
    DamageHandler& Receiver(VorrelController& fighter) {
        return *fighter.Owner().GetComponentInChildren<DamageHandler>();
    }

    BattleTest::World _world;
    int _gameOvers = 0;
    int _newRounds = 0;
    std::vector<Signals::SwitchArmorSignal> _armorSwitches;
    std::vector<bool> _moveEffects;
};

} // namespace

TEST_F(FighterStatsTest, StartFiguresComeFromTheBathFormulaAndTheBattleSettings) {
    const App::SetupsScript::CardCharactaristicsUtils utils;
    const auto bath = _world.data.GetBathData();
    // The last argument of the formula is true for the player's bath and false for the enemy's, so
    // each side is checked against its own call.
    EXPECT_EQ(Stats(_world.Player()).CurrentHealthPointProperty(),
              static_cast<float>(utils.GetBathHPValueByLevel(bath->Level, bath->VorrelBathType, true)));
    // The test does not choose the enemy's bath; its type and level are read from the stored data
    // that start-up leaves behind.
    const auto enemyType = static_cast<App::SetupsScript::BathType>(_world.data.GetLong("EnemyBath"));
    const auto enemyLevel = static_cast<int>(_world.data.GetLong("EnemyBath_level"));
    EXPECT_EQ(Stats(_world.Enemy()).CurrentHealthPointProperty(),
              static_cast<float>(utils.GetBathHPValueByLevel(enemyLevel, enemyType, false)));
    EXPECT_EQ(Stats(_world.Player()).CurrentManaPoint(), 4);
    EXPECT_EQ(Stats(_world.Enemy()).CurrentAttackPointProperty(), 0);
}

TEST_F(FighterStatsTest, TheStartingHealthIsStoredAndARatioWithoutAMaximumIsZero) {
    // A side never hit is read at the end with its own starting health, not an earlier battle's.
    EXPECT_EQ(_world.data.GetLong("PlayerHealth"),
              static_cast<int64_t>(Stats(_world.Player()).CurrentHealthPointProperty()));
    EXPECT_EQ(_world.data.GetLong("EnemyHealth"),
              static_cast<int64_t>(Stats(_world.Enemy()).CurrentHealthPointProperty()));

    std::vector<Signals::ArmorPointsChangedSignal> armour;
    auto heard = _world.bus.Subscribe<Signals::ArmorPointsChangedSignal>(
        [&](const Signals::ArmorPointsChangedSignal& signal) { armour.push_back(signal); });
    // The armour value is still accepted without a maximum; only the percentage in the signal,
    // which would otherwise divide by zero, is reported as 0.
    Stats(_world.Enemy()).CurrentArmorProperty(3); // no armour item: no maximum
    ASSERT_EQ(armour.size(), 1u);
    EXPECT_EQ(armour[0].ArmorChangedPercent, 0);
    // The handler writes to a local vector that is gone before the fixture's world is, so it has
    // to leave the bus here.
    _world.bus.Unsubscribe(heard);
}

TEST_F(FighterStatsTest, HealthBelowOneIsZeroStoredAndEndsTheBattleOnce) {
    auto& stats = Stats(_world.Enemy());
    // 0.6 is above zero but below one, and the setter treats it as death: 0 is kept, 0 is stored
    // and the battle ends.
    stats.CurrentHealthPointProperty(0.6f);
    EXPECT_EQ(stats.CurrentHealthPointProperty(), 0);
    EXPECT_EQ(_world.data.GetLong("EnemyHealth"), 0);
    EXPECT_EQ(_gameOvers, 1);
    // The setter does not remember that the battle has ended, so another value below one sends the
    // signal again and the count goes from 1 to 2.
    stats.CurrentHealthPointProperty(-5);
    EXPECT_EQ(_gameOvers, 2) << "once per such set";
    // Mana is clamped, -3 becoming 0, unlike armour, which keeps a negative value after a hit.
    stats.CurrentManaPoint(-3);
    EXPECT_EQ(stats.CurrentManaPoint(), 0);
    EXPECT_EQ(_newRounds, 0) << "the enemy's empty mana asks for nothing";
}

TEST_F(FighterStatsTest, ThePlayersLastManaAsksForTheFightOutsideTheTwoTeachingSteps) {
    auto& stats = Stats(_world.Player());
    for (auto step :
         {App::Tutorial::TutorialStepType::BRUSH_HELP_POINTER, App::Tutorial::TutorialStepType::HEALING_HELP_POINTER}) {
        _world.data.SetTutorialCurrentStep(step);
        // Mana reaches zero in both steps without asking for a new round, so it is the tutorial
        // step that holds the signal back.
        stats.CurrentManaPoint(0);
    }
    EXPECT_EQ(_newRounds, 0);
    _world.data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::AFTER_WIN);
    // Mana is already 0 here, so the request comes from setting it to 0 and not from a drop down
    // to it.
    stats.CurrentManaPoint(0);
    EXPECT_EQ(_newRounds, 1);
    EXPECT_EQ(_world.data.GetLong("PlayerMana"), 0);
}

TEST_F(FighterStatsTest, ArmourTakesTheWholeHitAndGoesOffBelowZero) {
    auto& stats = Stats(_world.Player());
    const float health = stats.CurrentHealthPointProperty();
    // Putting armour on takes two steps: the signal switches it on, then the setter fills it.
    _world.bus.Fire(Signals::SwitchArmorSignal{true, true, 5});
    stats.CurrentArmorProperty(5);
    Receiver(_world.Player()).ApplyDamage(20, true, false);
    // 5 - 20 = -15: the 15 points the armour could not cover stay on the armour figure and are not
    // passed on to health.
    EXPECT_EQ(stats.CurrentArmorProperty(), -15);
    EXPECT_EQ(stats.CurrentHealthPointProperty(), health);
    EXPECT_FALSE(stats.IsArmorActive());
    ASSERT_FALSE(_armorSwitches.empty());
    // The list also holds the signal this test fired itself, so only the last entry shows that the
    // hit switched the armour off.
    EXPECT_FALSE(_armorSwitches.back().IsActive);
    Receiver(_world.Player()).ApplyDamage(20, true, false);
    EXPECT_EQ(stats.CurrentHealthPointProperty(), health - 20) << "then hits reach health";
}

TEST_F(FighterStatsTest, DoubleDamageDoublesHitsOnTheEnemyOnlyAndTheBombDebuffHitsEveryFightStart) {
    auto& enemy = Stats(_world.Enemy());
    auto& player = Stats(_world.Player());
    const float enemyHealth = enemy.CurrentHealthPointProperty();
    const float playerHealth = player.CurrentHealthPointProperty();
    // With the flag false the booster takes effect: a hit of 7 costs the enemy 14, while the same
    // hit costs the player 7.
    _world.bus.Fire(Signals::ActivateBoosterSignal{App::Boosters::BoosterType::DOUBLE_DAMAGE, false});
    Receiver(_world.Enemy()).ApplyDamage(7, true, false);
    Receiver(_world.Player()).ApplyDamage(7, true, false);
    EXPECT_EQ(enemy.CurrentHealthPointProperty(), enemyHealth - 14);
    EXPECT_EQ(player.CurrentHealthPointProperty(), playerHealth - 7);
    _world.bus.Fire(Signals::ActivateBoosterSignal{App::Boosters::BoosterType::DOUBLE_DAMAGE, true});

    auto* effects = _world.Player().Owner().GetComponentInChildren<BathEffectController>();
    auto* enemyEffects = _world.Enemy().Owner().GetComponentInChildren<BathEffectController>();
    // A fight start does not use the debuff up: the two signals below take 20 health between them
    // and play the effect twice.
    Receiver(_world.Player()).IsBombDebufActive(true);
    _world.bus.Fire(Signals::DebufDamageSignal{});
    _world.bus.Fire(Signals::DebufDamageSignal{});
    EXPECT_EQ(player.CurrentHealthPointProperty(), playerHealth - 7 - 20);
    EXPECT_EQ(effects->BombEffectsPlayed(), 2);
    EXPECT_EQ(enemyEffects->BombEffectsPlayed(), 0) << "only the bombed side's bath";
    EXPECT_EQ(effects->plesen->GetColor().a, 0) << "the mould fades in over 0.25 s";
    // 0.3 s is longer than the fade, so the alpha has reached exactly 1.
    _world.engine.RunSeconds(0.3f);
    EXPECT_EQ(effects->plesen->GetColor().a, 1);
}

TEST_F(FighterStatsTest, AnEquippedWeaponAddsItsHealthAndAttackAndGetsItsOwnCollisions) {
    auto& player = _world.Player();
    BattleTest::FakeFastener first(WeaponActionType::ATTACK_LONG_DISTANCE);
    BattleTest::FakeFastener second(WeaponActionType::ATTACK_LONG_DISTANCE);
    // The fakes replace the bath's own mounts first and the bath is told to listen afterwards, so
    // that mounting a weapon on a fake reaches this fighter's stats.
    player.GetVorrelInfo().BathFastenersHandler->_fasteners = {&first, &second};
    player.GetVorrelInfo().Vorrel->ListenToFasteners(player);
    auto& stats = Stats(player);
    const float health = stats.CurrentHealthPointProperty();
    const float maximum = stats.MaxHealthPointProperty();
    const App::SetupsScript::CardCharactaristicsUtils utils;
    auto& a = first.Mount(WeaponType::BLASTER, nullptr, 3);
    auto& b = second.Mount(WeaponType::BLASTER, nullptr, 3);
    const int gain = utils.GetHealthPointValueByLevel(3, WeaponType::BLASTER);
    // Health and its maximum rise together, once for each of the two blasters, so a fighter at
    // full health stays at full health.
    EXPECT_EQ(stats.CurrentHealthPointProperty(), health + 2 * gain);
    EXPECT_EQ(stats.MaxHealthPointProperty(), maximum + 2 * gain);
    EXPECT_EQ(stats.CurrentAttackPointProperty(), 2 * utils.GetAttackValueByLevel(3, WeaponType::BLASTER));
    EXPECT_EQ(a.collisionSide, 1);
    EXPECT_EQ(b.collisionSide, 1) << "the second of the kind gets its own set-up";
    EXPECT_TRUE(a.used && b.used);
    // Both weapons act at long distance, and with nothing else mounted the fighter has no move to
    // make.
    EXPECT_FALSE(player.CanMove());
}

TEST_F(FighterStatsTest, ANewMoveStopsThePreviousOneAndTheWayBackRunsItsActionOnce) {
    auto& player = _world.Player();
    _world.engine.RunSeconds(2); // swum in
    auto& mover = *player.GetVorrelInfo().MoverHandler;
    int backs = 0;
    // Cleared once the entry is over, so the count below covers only what the way back sends.
    _moveEffects.clear();
    // Without a close-distance weapon the way back is quick, its action runs, no resting-water signal.
    player.StopAttack([&] { ++backs; });
    player.StopAttack([&] { ++backs; }); // replaces the move just begun
    _world.engine.RunSeconds(1);
    EXPECT_EQ(backs, 1) << "the stopped move's action is not run, the latest one's is";
    EXPECT_EQ(std::count(_moveEffects.begin(), _moveEffects.end(), true), 0);
    EXPECT_FALSE(mover.IsMoving());

    // A knock-back stops the move without its callback and pushes the bath away from the middle.
    auto* bath = player.GetVorrelInfo().BathFastenersHandler->BathRigidbody();
    // The entry move is started again and given only 0.1 s, so the push below catches it midway.
    player.MoveToStart();
    _world.engine.RunSeconds(0.1f);
    _moveEffects.clear();
    mover.StopMoveRoutine(8, 0);
    _world.engine.RunSeconds(0.1f);
    EXPECT_FALSE(mover.IsMoving());
    EXPECT_LT(bath->Velocity().x, 0) << "the player is pushed left";
    // Two seconds were enough for the whole entry above, so a callback that was merely delayed
    // would show up by now.
    _world.engine.RunSeconds(2);
    EXPECT_EQ(std::count(_moveEffects.begin(), _moveEffects.end(), true), 0) << "the entry's callback is not run";

    // On the way back after a fight the push only delays it: the bath still gets back and the action runs once.
    const float start = player.GetVorrelInfo().Vorrel->GetStartPoint()->Position().x;
    player.StopAttack([&] { ++backs; });
    _world.engine.RunSeconds(0.1f);
    mover.StopMoveRoutine(15, 0);
    // Here the move survives the push, whereas the entry move was over after one; the action is
    // still owed, and dropping the move would leave the caller waiting for it.
    EXPECT_TRUE(mover.IsMoving());
    _world.engine.RunSeconds(1);
    EXPECT_EQ(backs, 2);
    EXPECT_NEAR(bath->Position().x, start, 0.05f);
}
