/*
 * Checks the reading of integers and floating-point numbers from text under different styles and
 * cultures. A text that does not fit, or whose value is out of range, gives an empty optional and
 * no exception. The last test closes the circle by writing numbers and reading back exactly the
 * same values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"

namespace engine {
namespace {

TEST(TextParseTest, IntegersOfTheDefaultStyle) {
    EXPECT_EQ(TryParseInt64("637000000000000000"), 637000000000000000);
    EXPECT_EQ(TryParseInt64(" -42\t"), -42);
    EXPECT_EQ(TryParseInt64("+7"), 7);
    // The magnitude is one more than the largest int64_t, so it cannot be read as a positive
    // number first and then negated. The same digits without the minus are among the refused
    // texts.
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TryParseInt64("0009"), 9);
    const char* wrong[] = {"", " ", "-", "4 2", "1.0", "1,000", "9223372036854775808", "0x10", "12a", "(5)", "5-"};
    for (const char* text : wrong) EXPECT_FALSE(TryParseInt64(text).has_value()) << text;
    EXPECT_FALSE(TryParseInt32("2147483648").has_value());
    EXPECT_EQ(TryParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
}

TEST(TextParseTest, IntegersOfAnyStyle) {
    const auto any = NumberStyles::ANY;
    // A fraction is accepted if it is zero, and an exponent if the result is whole and in range:
    // 1e3 is 1000, but 1e10 exceeds the int32_t maximum of 2147483647.
    EXPECT_EQ(TryParseInt32("5.00", any), 5);
    EXPECT_EQ(TryParseInt32("(12)", any), -12);
    EXPECT_EQ(TryParseInt32("12-", any), -12);
    EXPECT_EQ(TryParseInt32("1,234", any), 1234);
    EXPECT_EQ(TryParseInt32("¤5", any), 5);
    EXPECT_EQ(TryParseInt32("1e3", any), 1000);
    EXPECT_FALSE(TryParseInt32("5.5", any).has_value()); // a fraction is no integer
    EXPECT_FALSE(TryParseInt32("1e10", any).has_value());
    // Parentheses already mean negative, so a second sign is refused.
    EXPECT_FALSE(TryParseInt32("-(5)", any).has_value());
}

TEST(TextParseTest, FloatingPoint) {
    EXPECT_EQ(TryParseDouble("0.1"), 0.1);
    EXPECT_EQ(TryParseDouble("1,234.5"), 1234.5);
    EXPECT_EQ(TryParseDouble("-1.5e-3"), -0.0015);
    EXPECT_EQ(TryParseDouble(".5"), 0.5);
    EXPECT_EQ(TryParseFloat("1.18"), 1.18f);
    EXPECT_EQ(TryParseFloat(" 1.5E3 ", NumberStyles::ANY), 1500.0f);
    EXPECT_EQ(TryParseFloat("1,5", NumberStyles::FLOAT, Culture::Get("de-DE")), 1.5f);
    // A value too small for a double becomes zero, whereas one too large for its type is refused,
    // as 3.5e38 is for a float.
    EXPECT_EQ(TryParseDouble("1e-400"), 0.0);
    // NaN is unequal even to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(*TryParseDouble("NaN")));
    EXPECT_EQ(TryParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(TryParseFloat("3.5e38").has_value()); // beyond a float
    EXPECT_FALSE(TryParseDouble("1.5e").has_value());
    EXPECT_FALSE(TryParseDouble("1.2.3").has_value());
    EXPECT_FALSE(TryParseDouble("abc").has_value());
}

TEST(TextParseTest, WrittenNumbersReadBack) {
    // The last value is a float widened to double. It differs slightly from the double 1.18, so
    // "R" has to write enough digits to keep them apart.
    const double values[] = {0.1, 1.0 / 3.0, 1e-300, 123456789.125, -2.5e17, static_cast<double>(1.18f)};
    for (double v : values) EXPECT_EQ(TryParseDouble(ToString(v, "R")), v) << v;
    const float floats[] = {0.1f, 1.18f, 3.4e38f, -1e-30f};
    for (float v : floats) EXPECT_EQ(TryParseFloat(ToString(v, "R")), v) << v;
}

} // namespace
} // namespace engine
