#include <gtest/gtest.h>

#include "tests/battle/weapons/LoadoutBattle.h"

namespace loadout_test {
namespace {

TEST(LoadoutBattleTest, BothSidesPlayEveryKindOfTheCatalogueAndTheBattleEndsWithoutAnError) {
    engine::Log::Capture capture;
    LoadoutBattle battle(1717);
    std::map<WeaponType, int> played[2];
    const int rounds = static_cast<int>(DEFENCE.size()); // the defence mount's kinds, one a round
    EXPECT_FALSE(battle.Play(rounds, [&](int round) {
        const auto kinds = battle.EquipRound(round);
        for (int side = 0; side < 2; ++side)
            for (auto kind : kinds[side]) ++played[side][kind];
    })) << "the baths last the loadout's rounds";
    for (int side = 0; side < 2; ++side)
        for (const auto& list : {LONG, CLOSE, DEFENCE, BATH_ITEMS})
            for (auto kind : list) EXPECT_GE(played[side][kind], 1) << engine::EnumName(kind) << " side " << side;
    // The weapons stay mounted for the rest of the battle, which the scripted player's hits bring to its end.
    const auto result = battle.world.PlayToTheEnd();
    EXPECT_TRUE(result.IsPlayerWin || result.IsEnemyWin);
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

} // namespace
} // namespace loadout_test
