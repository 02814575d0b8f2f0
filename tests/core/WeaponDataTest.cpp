/*
 * These tests check the weapon catalogue, in which each weapon kind carries one row of numbers.
 * Lookups go through the reflection helper, which throws for numbers that the enum does not
 * define. The tests move from the whole to the single row: first that rows exist, then the family
 * and flags of each kind, then chosen values. A new kind must be added to the family map here, or
 * the count no longer matches.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/Enum.h"

using App::Dialogs::Merge::FilterType;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponData;
using App::SetupsScript::WeaponType;

namespace {
const WeaponData* FindWeaponData(WeaponType type) {
    return Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(type);
}
} // namespace

TEST(WeaponCatalogue, EveryKindHasOneRowAndTheUnusedNumbersNone) {
    for (WeaponType t : engine::EnumValues<WeaponType>()) EXPECT_NE(FindWeaponData(t), nullptr) << engine::EnumName(t);
    // The numbering has holes, so code must not loop over the plain integers up to the highest
    // kind: these four throw when looked up.
    for (int unused : {14, 15, 20, 24}) {
        EXPECT_FALSE(engine::IsDefined(static_cast<WeaponType>(unused)));
        EXPECT_THROW(FindWeaponData(static_cast<WeaponType>(unused)), std::invalid_argument);
    }
    // The number itself matters, as a card reports it as its card type.
    EXPECT_EQ(static_cast<int>(WeaponType::MINA_BOMB), 23);
    EXPECT_EQ(engine::EnumName(WeaponType::BOTTLE_MACHINE_GUN), "BOTTLE_MACHINE_GUN");
}

TEST(WeaponCatalogue, FamiliesAndBattleGroups) {
    using W = WeaponType;
    const std::map<FilterType, std::vector<W>> families{
        {FilterType::CLOSE_DISTANCE, {W::BRUSH, W::PADDLE, W::MOP, W::SHOWER}},
        {FilterType::LONG_DISTANCE,
         {W::BLASTER, W::WATER_FOUNTAIN, W::RIFLE, W::BOW, W::BOTTLE_MACHINE_GUN, W::BOTTLE_GUN, W::CATAPULT,
          W::TEST_TUBE_GUN}},
        {FilterType::DEFENCE, {W::SNAKE_TUBE, W::UMBRELLA}},
        {FilterType::ONE_ACTION, {W::BOBBER, W::LIFEBUOY, W::FLOAT_BELT, W::TUBE, W::BOMB_ILLNESS, W::MINA_BOMB}},
        {FilterType::NONE, {W::NONE}},
    };
    // The map lists 4 + 8 + 2 + 6 + 1 = 21 kinds. Comparing that with the enum's size catches a
    // kind that no family claims, which the loop alone would not notice.
    size_t count = 0;
    for (const auto& [family, kinds] : families)
        for (W kind : kinds) {
            ++count;
            EXPECT_EQ(FindWeaponData(kind)->FilterType(), family) << engine::EnumName(kind);
        }
    EXPECT_EQ(count, engine::EnumValues<W>().size());

    for (W kind : engine::EnumValues<W>()) {
        const auto& row = *FindWeaponData(kind);
        // These three belong to the one-action family but need no fastener, unlike the bobber,
        // lifebuoy and float belt in the same family.
        const bool bathItem = kind == W::TUBE || kind == W::BOMB_ILLNESS || kind == W::MINA_BOMB;
        EXPECT_EQ(row.IsNeedFastener(), kind != W::NONE && !bathItem) << engine::EnumName(kind);
        // The armour flag covers the same two kinds as the DEFENCE family.
        EXPECT_EQ(row.IsArmor(), kind == W::SNAKE_TUBE || kind == W::UMBRELLA) << engine::EnumName(kind);
        EXPECT_EQ(row.AccuracyProperty(), 0);
        // Two action types exist in the enum but appear in no row.
        EXPECT_NE(row.ActionType(), WeaponActionType::ONE_ACTION);
        EXPECT_NE(row.ActionType(), WeaponActionType::ANTI_FREEZE);
    }
}

TEST(WeaponCatalogue, RowsCarryTheirNumbers) {
    const auto& none = *FindWeaponData(WeaponType::NONE);
    // Even the empty kind has a power group of 1, so a group above zero does not mean there is a
    // weapon.
    EXPECT_EQ(none.PowerGroup(), 1);
    EXPECT_EQ(none.ActionType(), WeaponActionType::NONE);
    EXPECT_EQ(none.BaseAttackProperty() + none.ManaCost() + none.RoundsDuration() + none.ArmorProperty(), 0);

    const auto& bomb = *FindWeaponData(WeaponType::BOMB_ILLNESS);
    EXPECT_EQ(bomb.ActionType(), WeaponActionType::ONE_ACTION_BOMB);
    EXPECT_EQ(bomb.BaseAttackProperty(), 11);
    EXPECT_EQ(bomb.PassiveDamageProperty(), 10);
    EXPECT_EQ(bomb.ManaCost(), 2);

    const auto& rifle = *FindWeaponData(WeaponType::RIFLE);
    EXPECT_EQ(rifle.PowerGroup(), 4);
    EXPECT_EQ(rifle.ManaCost(), 4);
    EXPECT_EQ(rifle.RoundsDuration(), 3);

    const auto& umbrella = *FindWeaponData(WeaponType::UMBRELLA);
    EXPECT_EQ(umbrella.ArmorProperty(), 50);
    EXPECT_EQ(umbrella.RoundsDuration(), 0);

    // Family and action type are separate: the lifebuoy is in the one-action family, yet its
    // action is DEFENCE.
    EXPECT_EQ(FindWeaponData(WeaponType::LIFEBUOY)->ActionType(), WeaponActionType::DEFENCE);
    EXPECT_EQ(FindWeaponData(WeaponType::LIFEBUOY)->BaseHealthPointProperty(), 13);
    EXPECT_EQ(FindWeaponData(WeaponType::TUBE)->ActionType(), WeaponActionType::ONE_ACTION_HEAL);
    EXPECT_EQ(FindWeaponData(WeaponType::TUBE)->HealProperty(), 31);
}
