/*
 * Checks the computed characteristics of cards against two tables of expected numbers, one for
 * weapon kinds and one for bath kinds. Each row holds one kind and its values for levels 0 to 10;
 * the two table tests walk rows and levels, ask CardCharactaristicsUtils for the same value and
 * compare exactly. Before the walk they compare the row count with the number of enum values, so a
 * new kind cannot go unlisted. The remaining tests pin the rounding differences, the errors for
 * unknown kinds and the mana cost, which does not depend on the level.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/Engine.h"
#include "engine/Enum.h"
#include "garage/CardCharactaristicsUtils.h"

using App::SetupsScript::BathType;
using App::SetupsScript::CardCharactaristicsUtils;
using App::SetupsScript::WeaponType;

namespace {

using W = WeaponType;
using B = BathType;
using Levels = std::array<long long, 11>; // levels 0 to 10

// Worked separately from the code, with base x 1.18^level and each characteristic's rule:
// attack R(double(1.18f)^L x base); armour R(1.18^L x base); health bonus trunc(double(1.18f)^L x base);
// healing R(float(float(1.18f^L) x float(base))); R rounds halves away from zero.
struct WeaponExpectation {
    // Both the key of the row and the input of the four calls that are compared with it.
    WeaponType type;
    // Indexed by level. Index 0 is the unscaled base, because 1.18^0 is 1, and the other ten
    // numbers follow from it: for PADDLE, 9 x 1.18 = 10.62 gives 11 and 9 x 1.3924 = 12.53 gives
    // 13. A kind has numbers above zero in at most one of the four arrays.
    Levels attack, armor, health, healing;
};
// clang-format off: one row per kind, as the table is read
const WeaponExpectation WEAPONS[] = {
    {W::BRUSH,
     {25, 29, 35, 41, 48, 57, 67, 80, 94, 111, 131},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::PADDLE,
     {9, 11, 13, 15, 17, 21, 24, 29, 34, 40, 47},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::BLASTER,
     {18, 21, 25, 30, 35, 41, 49, 57, 68, 80, 94},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::WATER_FOUNTAIN,
     {15, 18, 21, 25, 29, 34, 40, 48, 56, 67, 79},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::RIFLE,
     {30, 35, 42, 49, 58, 69, 81, 96, 113, 133, 157},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::BOW,
     {13, 15, 18, 21, 25, 30, 35, 41, 49, 58, 68},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::BOTTLE_MACHINE_GUN,
     {19, 22, 26, 31, 37, 43, 51, 61, 71, 84, 99},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::BOTTLE_GUN,
     {22, 26, 31, 36, 43, 50, 59, 70, 83, 98, 115},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::CATAPULT,
     {27, 32, 38, 44, 52, 62, 73, 86, 101, 120, 141},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::TEST_TUBE_GUN,
     {20, 24, 28, 33, 39, 46, 54, 64, 75, 89, 105},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::MOP,
     {20, 24, 28, 33, 39, 46, 54, 64, 75, 89, 105},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::SNAKE_TUBE,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {50, 59, 70, 82, 97, 114, 135, 159, 188, 222, 262},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::UMBRELLA,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {50, 59, 70, 82, 97, 114, 135, 159, 188, 222, 262},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::BOBBER,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {10, 11, 13, 16, 19, 22, 26, 31, 37, 44, 52},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::LIFEBUOY,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {13, 15, 18, 21, 25, 29, 35, 41, 48, 57, 68},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::FLOAT_BELT,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {12, 14, 16, 19, 23, 27, 32, 38, 45, 53, 62},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::TUBE,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {31, 37, 43, 51, 60, 71, 84, 99, 117, 137, 162}},
    {W::BOMB_ILLNESS,
     {11, 13, 15, 18, 21, 25, 30, 35, 41, 49, 58},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::SHOWER,
     {30, 35, 42, 49, 58, 69, 81, 96, 113, 133, 157},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::MINA_BOMB,
     {45, 53, 63, 74, 87, 103, 121, 143, 169, 200, 236},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {W::NONE,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
// clang-format on

struct BathExpectation {
    BathType type;
    // Rounded to the nearest whole number, not cut off as the weapons' health bonus is: 135 x
    // 1.3924 = 187.97 gives 188.
    Levels hp;
};
// NONE is listed with zeros because the enum count includes it. The bosses repeat the numbers of
// ordinary baths, for example BOSS_1 those of BATH_TYPE_10 and BOSS_6 those of BATH_TYPE_1, so a
// changed base has to be entered in each row that uses it.
const BathExpectation BATHS[] = {
    {B::NONE, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {B::BATH_TYPE_1, {150, 177, 209, 246, 291, 343, 405, 478, 564, 665, 785}},
    {B::BATH_TYPE_2, {135, 159, 188, 222, 262, 309, 364, 430, 507, 599, 707}},
    {B::BATH_TYPE_3, {135, 159, 188, 222, 262, 309, 364, 430, 507, 599, 707}},
    {B::BATH_TYPE_4, {120, 142, 167, 197, 233, 275, 324, 382, 451, 532, 628}},
    {B::BATH_TYPE_5, {120, 142, 167, 197, 233, 275, 324, 382, 451, 532, 628}},
    {B::BATH_TYPE_6, {120, 142, 167, 197, 233, 275, 324, 382, 451, 532, 628}},
    {B::BATH_TYPE_7, {105, 124, 146, 173, 204, 240, 283, 334, 395, 466, 550}},
    {B::BATH_TYPE_8, {105, 124, 146, 173, 204, 240, 283, 334, 395, 466, 550}},
    {B::BATH_TYPE_9, {100, 118, 139, 164, 194, 229, 270, 319, 376, 444, 523}},
    {B::BATH_TYPE_10, {60, 71, 84, 99, 116, 137, 162, 191, 226, 266, 314}},
    {B::BOSS_1, {60, 71, 84, 99, 116, 137, 162, 191, 226, 266, 314}},
    {B::BOSS_2, {105, 124, 146, 173, 204, 240, 283, 334, 395, 466, 550}},
    {B::BOSS_3, {120, 142, 167, 197, 233, 275, 324, 382, 451, 532, 628}},
    {B::BOSS_4, {135, 159, 188, 222, 262, 309, 364, 430, 507, 599, 707}},
    {B::BOSS_5, {135, 159, 188, 222, 262, 309, 364, 430, 507, 599, 707}},
    {B::BOSS_6, {150, 177, 209, 246, 291, 343, 405, 478, 564, 665, 785}},
};

} // namespace

// The zeros are compared too: BLASTER must give no armour, health or healing, and NONE must give 0
// for all four without throwing.
TEST(CardCharactaristicsUtils, EveryWeaponKindAtEveryLevelMatchesTheWorkedNumbers) {
    CardCharactaristicsUtils utils;
    // Fatal, because a missing row would otherwise leave its kind untested without notice. It
    // compares counts, so keep exactly one row per kind.
    ASSERT_EQ(std::size(WEAPONS), engine::EnumValues<WeaponType>().size());
    for (const auto& w : WEAPONS) {
        for (int level = 0; level <= 10; ++level) {
            // The same four checks serve 21 kinds at 11 levels, so a failure has to name its kind
            // and level. The checks are not fatal, and the loop goes on to report further
            // mismatches.
            SCOPED_TRACE(engine::EnumName(w.type) + " level " + std::to_string(level));
            EXPECT_EQ(utils.GetAttackValueByLevel(level, w.type), w.attack[level]);
            EXPECT_EQ(utils.GetArmorValueByLevel(level, w.type), w.armor[level]);
            // LIFEBUOY at level 5 shows the cut: 13 x 2.28776 = 29.74 gives 29, not 30.
            EXPECT_EQ(utils.GetHealthPointValueByLevel(level, w.type), w.health[level]);
            EXPECT_EQ(utils.GetHealingPoint(level, w.type), w.healing[level]);
        }
    }
}

TEST(CardCharactaristicsUtils, EveryBathKindAtEveryLevelMatchesTheWorkedNumbersForBothSides) {
    CardCharactaristicsUtils utils;
    ASSERT_EQ(std::size(BATHS), engine::EnumValues<BathType>().size());
    for (const auto& b : BATHS) {
        for (int level = 0; level <= 10; ++level) {
            SCOPED_TRACE(engine::EnumName(b.type) + " level " + std::to_string(level));
            // The last argument picks the side. Both sides must give the same points, so a bonus
            // for one of them would need a column of its own in the table.
            EXPECT_EQ(utils.GetBathHPValueByLevel(level, b.type, true), b.hp[level]);
            EXPECT_EQ(utils.GetBathHPValueByLevel(level, b.type, false), b.hp[level]);
        }
    }
}

TEST(CardCharactaristicsUtils, RoundingRulesDifferWhereTheCatalogueShowsIt) {
    CardCharactaristicsUtils utils;
    // 25 x 1.1799999475 = 29.4999987: the single-precision factor keeps attack below the half.
    EXPECT_EQ(utils.GetAttackValueByLevel(1, W::BRUSH), 29);
    // The health bonus drops the fraction where attack rounds: 10 x 1.18 = 11.8.
    EXPECT_EQ(utils.GetHealthPointValueByLevel(1, W::BOBBER), 11);
    // 150 x 1.18 = 177 sits right on a whole number: cutting off the product with the
    // single-precision factor would give 176.
    EXPECT_EQ(utils.GetBathHPValueByLevel(1, B::BATH_TYPE_1, true), 177);
    // 60 x 1.3924 = 83.54 goes up to 84, where dropping the fraction would give 83.
    EXPECT_EQ(utils.GetBathHPValueByLevel(2, B::BATH_TYPE_10, false), 84);
}

// An unknown kind must throw, unlike NONE, which has a row and yields zeros.
TEST(CardCharactaristicsUtils, AKindWithoutACatalogueRowIsAClearError) {
    CardCharactaristicsUtils utils;
    // 14 lies inside the span of weapon numbers in use but names no kind, so comparing with the
    // smallest and largest kind would not be enough to catch it.
    EXPECT_THROW(utils.GetAttackValueByLevel(1, static_cast<WeaponType>(14)), std::invalid_argument);
    EXPECT_THROW(utils.GetBathHPValueByLevel(1, static_cast<BathType>(99), true), std::invalid_argument);
}

// The cost is looked up, not scaled: RIFLE costs 4 at levels 1 and 9 alike, while its attack grows
// from 35 to 133.
TEST(CardCharactaristicsUtils, TheManaCostIsTheWeaponViewsWhateverTheLevel) {
    // Built before the first cost is asked for; the tests of the computed numbers do without an
    // engine.
    engine::Engine eng;
    CardCharactaristicsUtils utils;
    EXPECT_EQ(utils.GetManaCostByLevel(1, W::RIFLE), 4);
    EXPECT_EQ(utils.GetManaCostByLevel(9, W::RIFLE), 4);
    EXPECT_EQ(utils.GetManaCostByLevel(3, W::CATAPULT), 1);
    // NONE has zero characteristics but no cost, so this throws out_of_range, a different type
    // from the invalid_argument of an unknown kind above.
    EXPECT_THROW(utils.GetManaCostByLevel(1, W::NONE), std::out_of_range);
}
