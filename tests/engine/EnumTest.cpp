/*
 * Declares two enums through the macros, one at namespace scope and one nested in a struct, and
 * checks the conversions between values, names and text.
 */
#include <gtest/gtest.h>

#include "engine/Enum.h"

namespace sample {
VORREL_ENUM(Fruit, int, APPLE, PEAR = 5, PLUM, FIG = -2)
struct Holder {
    VORREL_NESTED_ENUM(Kind, uint8_t, ONE = 1, TWO)
};
} // namespace sample

TEST(Enum, NamesAndValuesComeFromTheOneDeclaration) {
    using sample::Fruit;
    EXPECT_EQ(engine::EnumName(Fruit::APPLE), "APPLE");
    // PLUM has no value of its own and continues from PEAR = 5, giving 6.
    EXPECT_EQ(static_cast<int>(Fruit::PLUM), 6);
    EXPECT_EQ(engine::EnumName(Fruit::PLUM), "PLUM");
    EXPECT_EQ(engine::EnumName(Fruit::FIG), "FIG");
    // A value outside the declaration has no name, so its number is printed instead.
    EXPECT_EQ(engine::EnumName(static_cast<Fruit>(42)), "42");
    EXPECT_EQ(engine::ParseEnum<Fruit>("PEAR"), Fruit::PEAR);
    EXPECT_FALSE(engine::TryParseEnum<Fruit>("pear"));
    EXPECT_THROW(engine::ParseEnum<Fruit>("KIWI"), std::invalid_argument);
    EXPECT_EQ(engine::EnumValues<Fruit>().size(), 4u);
    EXPECT_EQ(engine::EnumName(sample::Holder::Kind::TWO), "TWO");
    EXPECT_EQ(engine::EnumTypeName<sample::Holder::Kind>(), "Kind");
}
