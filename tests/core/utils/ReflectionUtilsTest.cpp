/*
 * Checks that a data row attached to an enum member can be fetched by row type and member. Each
 * constexpr table is published through an AttributeTable overload whose two unnamed pointer
 * parameters only select the overload, so a lookup depends on the enum and the row type together.
 */
#include <gtest/gtest.h>

#include "core/utils/ReflectionUtils.h"

using Library::Utils::AttributeRow;
using Library::Utils::ReflectionUtils;

namespace sample {

// GOLDEN and BROKEN count on from LARGE as 11 and 12, so 5 stays free for the test of a value
// without a member.
VORREL_ENUM(Tub, int, SMALL, LARGE = 10, GOLDEN, BROKEN, ALIAS_OF_SMALL = 0)

struct TubData {
    int health;
};
struct TubLabel {
    const char* text;
};

// GOLDEN has no row here, so its lookup gives null; BROKEN has two on purpose, which makes its
// lookup ambiguous.
inline constexpr AttributeRow<Tub, TubData> TUB_DATA[] = {
    {Tub::SMALL, {100}}, {Tub::LARGE, {250}}, {Tub::BROKEN, {1}}, {Tub::BROKEN, {2}}};
constexpr std::span<const AttributeRow<Tub, TubData>> AttributeTable(Tub*, TubData*) { return TUB_DATA; }

// A second row type on the same enum is a table of its own.
inline constexpr AttributeRow<Tub, TubLabel> TUB_LABELS[] = {{Tub::GOLDEN, {"gold"}}};
constexpr std::span<const AttributeRow<Tub, TubLabel>> AttributeTable(Tub*, TubLabel*) { return TUB_LABELS; }

} // namespace sample

TEST(ReflectionUtils, ReturnsTheRowAttachedToTheMemberOrNone) {
    using sample::Tub;
    const auto* small = ReflectionUtils::GetAttribute<sample::TubData>(Tub::SMALL);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->health, 100);
    EXPECT_EQ(ReflectionUtils::GetAttribute<sample::TubData>(Tub::LARGE)->health, 250);
    // The same row every time: the tables never change.
    EXPECT_EQ(ReflectionUtils::GetAttribute<sample::TubData>(Tub::SMALL), small);
    EXPECT_EQ(ReflectionUtils::GetAttribute<sample::TubData>(Tub::GOLDEN), nullptr);
    EXPECT_STREQ(ReflectionUtils::GetAttribute<sample::TubLabel>(Tub::GOLDEN)->text, "gold");
    EXPECT_EQ(ReflectionUtils::GetAttribute<sample::TubLabel>(Tub::SMALL), nullptr);
    // Two names of one value are one member.
    EXPECT_EQ(ReflectionUtils::GetAttribute<sample::TubData>(Tub::ALIAS_OF_SMALL), small);
}

TEST(ReflectionUtils, ValueWithoutMemberAndMemberWithTwoRowsFail) {
    using sample::Tub;
    EXPECT_THROW(ReflectionUtils::GetAttribute<sample::TubData>(static_cast<Tub>(5)), std::invalid_argument);
    // std::invalid_argument derives from std::logic_error, so its handler stands first; in the
    // other order the broader one would take it and the wrong error kind would pass unnoticed.
    try {
        ReflectionUtils::GetAttribute<sample::TubData>(Tub::BROKEN);
        FAIL() << "two rows of one type on one member must fail";
    } catch (const std::invalid_argument&) {
        FAIL() << "an ambiguous member is no argument error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("BROKEN"), std::string::npos);
    }
}
