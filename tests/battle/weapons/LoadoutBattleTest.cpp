#include <gtest/gtest.h>

#include "tests/battle/weapons/LoadoutBattle.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "tests/battle/weapons/DamageLedger.h"

#include "battle/BathFastenersHandler.h"
#include "battle/IVorrel.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "battle/water/WaterUsedWeaponBase.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace loadout_test {
namespace {

void Print(const char* when, int side, const DamageLedger& ledger) {
    std::printf("[ dealt to the %s %s ]", side == 0 ? "player" : "enemy", when);
    for (const auto& [kind, damage] : ledger.DealtTo(side))
        std::printf(" %s %.0f", engine::EnumName(kind).c_str(), damage);
    std::printf("\n");
}

TEST(LoadoutBattleTest, BothSidesPlayEveryKindOfTheCatalogueAndTheBattleEndsWithoutAnError) {
    engine::Log::Capture capture;
    LoadoutBattle battle(1717);
    DamageLedger ledger(battle.world.bus);
    std::map<WeaponType, int> played[2];
    const int rounds = static_cast<int>(DEFENCE.size()); // the defence mount's kinds, one a round
    EXPECT_FALSE(battle.Play(rounds, [&](int round) {
        const auto kinds = battle.EquipRound(round);
        for (int side = 0; side < 2; ++side)
            for (auto kind : kinds[side]) ++played[side][kind];
    })) << "the baths last the loadout's rounds";
    battle.world.engine.RunSeconds(4); // the last loadout fight to its end
    // The damage each side took in the loadout rounds, by the kind that dealt it (printed for the record).
    for (int side = 0; side < 2; ++side) {
        Print("in the loadout rounds", side, ledger);
        EXPECT_GT(ledger.TotalTo(side), 0) << "side " << side << " is hit in the loadout rounds";
        EXPECT_EQ(ledger.DealtTo(side).count(DamageLedger::UNBOOKED), 0u) << "every hit comes from a weapon";
    }
    for (int side = 0; side < 2; ++side)
        for (const auto& list : {LONG, CLOSE, DEFENCE, BATH_ITEMS})
            for (auto kind : list) EXPECT_GE(played[side][kind], 1) << engine::EnumName(kind) << " side " << side;
    // The weapons stay mounted for the rest of the battle, which the scripted player's hits bring to its end.
    const auto result = battle.world.PlayToTheEnd();
    EXPECT_TRUE(result.IsPlayerWin || result.IsEnemyWin);
    for (const auto& entry : capture.Entries())
        EXPECT_TRUE(entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) << entry.text;
}

// The same battle with the loadouts played over and over until the weapons alone end it: a side's health reaches 0,
// and every point of damage came from a weapon of the catalogue (the per-kind figures are printed for the record).
TEST(LoadoutBattleTest, TheLoadoutsPlayedOnEndTheBattleByTheirHitsAlone) {
    engine::Log::Capture capture;
    LoadoutBattle battle(1717);
    DamageLedger ledger(battle.world.bus);
    std::optional<App::Signals::GameOverSignal> end;
    auto over = battle.world.bus.Subscribe<App::Signals::GameOverSignal>(
        [&](const App::Signals::GameOverSignal& signal) { end = signal; });
    const int loadouts = static_cast<int>(DEFENCE.size());
    EXPECT_TRUE(battle.Play(20 * loadouts, [&](int round) { battle.EquipRound(round % loadouts); }))
        << "a bound only: the loadouts end the battle far sooner";
    battle.world.bus.Unsubscribe(over);
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(end->EnemyHealth <= 0 || end->PlayerHealth <= 0);
    for (int side = 0; side < 2; ++side) {
        Print("in the whole battle", side, ledger);
        EXPECT_EQ(ledger.DealtTo(side).count(DamageLedger::UNBOOKED), 0u) << "every hit comes from a weapon";
    }
    for (const auto& entry : capture.Entries())
        EXPECT_TRUE(entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) << entry.text;
}

// The damage each kind deals in the first fight of the same battle when the player plays it alone (printed
// for the record): the guns that reach the other bath from the start points and the close weapons deal some,
// the bomb its 10 and then 10 more as the next fight starts.
TEST(LoadoutBattleTest, EachKindAloneDealsItsDamageInAFight) {
    std::map<WeaponType, float> dealt;
    for (const auto& list : {LONG, CLOSE, DEFENCE, BATH_ITEMS})
        for (auto kind : list) {
            LoadoutBattle battle(1717);
            const float before = LoadoutBattle::Health(battle.world.Enemy());
            battle.Play(2, [&](int round) {
                if (round == 0) battle.Equip(battle.world.Player(), {kind}, 1);
            });
            dealt[kind] = before - LoadoutBattle::Health(battle.world.Enemy());
            if (kind == WeaponType::BOMB_ILLNESS) { // the debuff as the second fight starts
                battle.world.engine.RunSeconds(0.5f);
                EXPECT_EQ(before - LoadoutBattle::Health(battle.world.Enemy()), 20);
            }
            std::printf("[ kind ] %-20s %6.1f\n", engine::EnumName(kind).c_str(), dealt[kind]);
        }
    for (auto kind : {WeaponType::BOTTLE_MACHINE_GUN, WeaponType::CATAPULT, WeaponType::BRUSH, WeaponType::MOP,
                      WeaponType::BOMB_ILLNESS})
        EXPECT_GT(dealt[kind], 0) << engine::EnumName(kind);
    EXPECT_EQ(dealt[WeaponType::BOMB_ILLNESS], 10) << "the burst, whatever the level";
}

// When both sides carry a close weapon, both baths set off for their own battle points as the fight begins, in
// the same step in which the long guns are started: the guns shoot while the baths are under way. Each bath
// stands at its battle point 1 s later, and its shower, started on its arrival, sprays before the fight's
// close-distance stage.
TEST(LoadoutBattleTest, WithCloseWeaponsOnBothSidesTheBathsChargeToTheirBattlePointsWhileTheLongGunsShoot) {
    LoadoutBattle battle(1717);
    battle.Play(1, [&](int) {
        for (auto* fighter : battle.Fighters()) battle.Equip(*fighter, {WeaponType::BLASTER, WeaponType::SHOWER}, 1);
    });
    const float entered = battle.world.Now(); // the fighting state has just been entered
    const auto bathX = [&](int side) {
        return battle.Fighters()[side]->GetVorrelInfo().BathFastenersHandler->BathRigidbody()->Position().x;
    };
    const auto spraying = [](WeaponType kind, int side) {
        for (auto* spawner : engine::GameObject::FindObjectsOfType<Pluvik2D_Spawner>())
            if (spawner->EquipmentBase && spawner->EquipmentBase->GetWeaponType() == kind &&
                spawner->EquipmentBase->IsPlayerWeapon() == (side == 0) && spawner->IsSpawning())
                return true;
        return false;
    };
    const float sign[2] = {-1, 1};

    ASSERT_TRUE(battle.world.engine.RunUntil([&] { return spraying(WeaponType::BLASTER, 0); }, 120));
    EXPECT_LT(battle.world.Now() - entered, 0.6f) << "the blaster shoots early in the fight";
    for (int side = 0; side < 2; ++side) {
        EXPECT_TRUE(spraying(WeaponType::BLASTER, side)) << "both sides' guns start together; side " << side;
        EXPECT_LT(sign[side] * bathX(side), 3.9f) << "the bath has left its start point; side " << side;
        EXPECT_GT(sign[side] * bathX(side), 1.6f) << "and is not yet at its battle point; side " << side;
        EXPECT_FALSE(spraying(WeaponType::SHOWER, side)) << "side " << side;
    }

    battle.world.engine.RunSeconds(entered + 0.25f + 1.1f - battle.world.Now());
    for (int side = 0; side < 2; ++side)
        EXPECT_NEAR(sign[side] * bathX(side), 1.4f, 0.05f) << "at the battle point; side " << side;
    ASSERT_TRUE(battle.world.engine.RunUntil(
        [&] { return spraying(WeaponType::SHOWER, 0) && spraying(WeaponType::SHOWER, 1); }, 120));
    EXPECT_LT(battle.world.Now() - entered, 0.25f + 2 - 0.5f) << "the showers spray well before the close stage";
}

// A bath floats at its height: a push down (a ram, a mine it ran into) is undone, a push sideways is kept (the
// mover brings the bath back after the fight); at the battle's end the sinking bath is let go.
TEST(LoadoutBattleTest, ABathPushedDownFloatsBackUp) {
    LoadoutBattle battle(1717);
    battle.world.engine.RunSeconds(3); // the fighters swim in to their start points
    auto& hub = *battle.world.Player().GetVorrelInfo().BathFastenersHandler.Get();
    auto* bath = hub.BathRigidbody();
    const auto start = bath->Position();
    bath->AddForce({-200, -400}); // for one physics step, as a ram's contact pushes
    battle.world.engine.RunSeconds(0.05f);
    ASSERT_LT(bath->Position().y, start.y - 0.1f);
    battle.world.engine.RunSeconds(2);
    EXPECT_NEAR(bath->Position().y, start.y, 0.02f);
    EXPECT_LT(bath->Velocity().x, -1) << "the push sideways is kept";

    hub.CreateEndBattleEffect(nullptr);
    bath->AddForce({0, -400});
    battle.world.engine.RunSeconds(0.5f);
    EXPECT_LT(bath->Position().y, start.y - 0.3f) << "a sinking bath is not held up";
}

// A battle of close fights, round after round: in turn both sides, only the player and only the enemy play a close
// weapon (with the snake tube on one side now and then), so the baths charge together, ram and knock each other back.
// Each preparation lasts `look` seconds before ready is pressed; with `charger` 0 or 1 only that side (the player,
// the enemy) ever plays a close weapon, so it rams the other bath every round.
struct CloseFights {
    bool ended = false;
    std::optional<App::Signals::GameOverSignal> end;
    float farthest = 0; // the farthest a bath was from its start point as a preparation ended
    std::string first;  // where that was
};

CloseFights PlayCloseFights(uint32_t seed, float look, int rounds, int charger = -1) {
    const std::vector<WeaponType> CLOSE_KINDS = {WeaponType::BRUSH, WeaponType::MOP, WeaponType::PADDLE};
    LoadoutBattle battle(seed);
    CloseFights fights;
    auto over = battle.world.bus.Subscribe<App::Signals::GameOverSignal>(
        [&](const App::Signals::GameOverSignal& signal) { fights.end = signal; });
    fights.ended = battle.Play(rounds, [&](int round) {
        battle.world.engine.RunSeconds(look);
        for (int side = 0; side < 2 && !fights.end; ++side) {
            auto& fighter = *battle.Fighters()[side];
            const float start = fighter.GetVorrelInfo().Vorrel->GetStartPoint()->Position().x;
            const float x = fighter.GetVorrelInfo().BathFastenersHandler->BathRigidbody()->Position().x;
            if (std::abs(x - start) > fights.farthest) {
                fights.farthest = std::abs(x - start);
                fights.first = "round " + std::to_string(round) + " side " + std::to_string(side);
            }
            const bool armed = charger < 0 ? round % 3 == 0 || round % 3 == side + 1 // both, the player's, the enemy's
                                           : side == charger;
            std::vector<WeaponType> kinds;
            if (armed) kinds.push_back(CLOSE_KINDS[(round + side) % CLOSE_KINDS.size()]);
            if ((round + side) % 4 == 0) kinds.push_back(WeaponType::SNAKE_TUBE);
            battle.Equip(fighter, kinds, 1);
        }
    });
    battle.world.bus.Unsubscribe(over);
    return fights;
}

const uint32_t SEEDS[] = {1717, 7, 42, 2026, 90001};

// After each fight both baths are back at their start points by the time a player has looked at the hand (the
// knock-backs and rams used to leave them far off the arena for good, so the battle never ended), and the close
// weapons' hits alone end the battle.
TEST(LoadoutBattleTest, CloseFightsRoundAfterRoundBringTheBathsBackAndEndTheBattle) {
    for (uint32_t seed : SEEDS) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto fights = PlayCloseFights(seed, 2, 60);
        EXPECT_TRUE(fights.ended) << "the close fights end the battle";
        ASSERT_TRUE(fights.end.has_value());
        EXPECT_TRUE(fights.end->EnemyHealth <= 0 || fights.end->PlayerHealth <= 0) << "ended by damage";
        EXPECT_LT(fights.farthest, 0.1f) << "a bath was " << fights.farthest << " away from its start point, at "
                                         << fights.first;
    }
}

// Ready pressed at once: the next charge starts while the baths are still on their way back, so they start the fight
// where the last one left them, but a ram or a knock-back never flings a bath far off (it used to fly hundreds of
// units away and was out of every weapon's reach from then on).
TEST(LoadoutBattleTest, CloseFightsWithReadyPressedAtOnceKeepTheBathsNearTheArena) {
    const float ARENA = 9; // the zero points, where the baths come in from the screen's edges
    for (int charger : {-1, 0, 1})
        for (uint32_t seed : SEEDS) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " charger " + std::to_string(charger));
            const auto fights = PlayCloseFights(seed, 0, 30, charger);
            EXPECT_LT(fights.farthest, 2 * ARENA) << "at " << fights.first;
        }
}

TEST(LoadoutBattleTest, TheBobbersFloatDoesNotDragItsBathDown) {
    LoadoutBattle battle(1717);
    battle.Play(1, [&](int) { battle.Equip(battle.world.Player(), {WeaponType::BOBBER}, 1); });
    auto* bath = battle.world.Player().GetVorrelInfo().BathFastenersHandler->BathRigidbody();
    battle.world.engine.RunSeconds(5);
    EXPECT_NEAR(bath->Position().y, 0, 0.05f);
}

} // namespace
} // namespace loadout_test
