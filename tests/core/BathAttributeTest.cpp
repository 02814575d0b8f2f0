/*
 * These tests pin down the bath table: hit points plus an ordered list of mounts for each bath
 * kind. The first builds rows by hand to show how the constructor filters its arguments; the
 * second looks up the rows attached to the enum values through the reflection helper. Mount lists
 * are compared as vectors, so order and duplicates count.
 */
#include <gtest/gtest.h>

#include "core/BathAttribute.h"
#include "engine/Enum.h"

using App::Dialogs::Merge::FilterType;
using App::SetupsScript::BathAttribute;
using App::SetupsScript::BathType;

namespace {
const BathAttribute* FindBathAttribute(BathType type) {
    return Library::Utils::ReflectionUtils::GetAttribute<BathAttribute>(type);
}
} // namespace

TEST(BathAttribute, TheNineArgumentFormKeepsTheMountsThatAreNotNone) {
    using F = FilterType;
    // Nine mounts go in and three come out: the NONE entries are dropped and the second, fourth
    // and seventh keep their order.
    BathAttribute row(42, F::NONE, F::DEFENCE, F::NONE, F::BATH, F::NONE, F::NONE, F::LONG_DISTANCE, F::NONE, F::NONE);
    EXPECT_EQ(row.HP(), 42);
    EXPECT_EQ(row.Fasteners(), (std::vector<F>{F::DEFENCE, F::BATH, F::LONG_DISTANCE}));
    EXPECT_EQ(BathAttribute().HP(), 0);
    EXPECT_TRUE(BathAttribute().Fasteners().empty());
}

TEST(BathAttribute, EveryBathKindCarriesItsRow) {
    using F = FilterType;
    // The assertion stops the test on a missing row, since the lines after it dereference the
    // lookup without a check.
    for (BathType t : engine::EnumValues<BathType>()) ASSERT_NE(FindBathAttribute(t), nullptr) << engine::EnumName(t);
    EXPECT_EQ(FindBathAttribute(BathType::NONE)->HP(), 0);
    EXPECT_TRUE(FindBathAttribute(BathType::NONE)->Fasteners().empty());
    EXPECT_EQ(FindBathAttribute(BathType::BATH_TYPE_1)->HP(), 150);
    EXPECT_EQ(FindBathAttribute(BathType::BATH_TYPE_10)->HP(), 60);
    const std::vector<F> nine{F::CLOSE_DISTANCE, F::CLOSE_DISTANCE, F::CLOSE_DISTANCE,
                              F::LONG_DISTANCE,  F::LONG_DISTANCE,  F::LONG_DISTANCE,
                              F::DEFENCE,        F::DEFENCE,        F::DEFENCE};
    // The loop relies on the ordinary baths having the numbers 1 to 10 without a gap.
    for (int t = 1; t <= 10; ++t) EXPECT_EQ(FindBathAttribute(static_cast<BathType>(t))->Fasteners(), nine);
    EXPECT_EQ(FindBathAttribute(BathType::BOSS_1)->Fasteners(),
              (std::vector<F>{F::DEFENCE, F::LONG_DISTANCE, F::LONG_DISTANCE}));
    EXPECT_EQ(FindBathAttribute(BathType::BOSS_5)->Fasteners(),
              (std::vector<F>{F::DEFENCE, F::CLOSE_DISTANCE, F::CLOSE_DISTANCE, F::CLOSE_DISTANCE}));
    EXPECT_EQ(FindBathAttribute(BathType::BOSS_6)->HP(), 150);
    // A number outside the enum throws; it does not come back as a null row.
    EXPECT_THROW(FindBathAttribute(static_cast<BathType>(17)), std::invalid_argument);
}
