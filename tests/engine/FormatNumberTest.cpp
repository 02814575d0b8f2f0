/*
 * Checks how numbers become text and how they are rounded or truncated to integers. Tables of
 * value, format and expected text run through ToString for doubles, floats and 64-bit integers,
 * and further tests cover exact decimal digits, cultures and rejected formats. Much turns on where
 * digits are cut: standard formats work on the exact binary value, while custom patterns first
 * reduce it to 15 digits for a double or 7 for a float.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/DecimalDigits.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"

namespace engine {
namespace {

TEST(FormatNumberTest, WorkedValues) {
    // Widening 1.18f to double keeps the float's error, which becomes visible once more than 7
    // digits are printed. The unwidened float below prints as 1.18.
    EXPECT_EQ(ToString(static_cast<double>(1.18f), "R"), "1.1799999475479126");
    EXPECT_EQ(ToString(static_cast<double>(1.18f), "G17"), "1.1799999475479126");
    EXPECT_EQ(ToString(static_cast<double>(1.18f)), "1.17999994754791"); // general double: 15 digits
    EXPECT_EQ(ToString(1.18f), "1.18");
    EXPECT_EQ(ToString(0.1f + 0.2f), "0.3");
    EXPECT_EQ(ToString(1e7f), "1E+07");
    EXPECT_EQ(ToString(123456789.0), "123456789");
    // Both are ties and go to the even neighbour, unlike the text formats below, which round
    // halves away from zero.
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
}

TEST(FormatNumberTest, ExactDigitsOfAWidenedFloat) {
    const DecimalDigits d = DecimalDigits::Exact(static_cast<double>(1.18f));
    EXPECT_EQ(d.digits, "117999994754791259765625");
    // scale places the decimal point after that many digits: with 1, the digits 11799... read as
    // 1.1799...
    EXPECT_EQ(d.scale, 1);
    // The smallest double has 751 significant digits; all of them come out.
    EXPECT_EQ(DecimalDigits::Exact(std::numeric_limits<double>::denorm_min()).digits.size(), 751u);
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(FormatNumberTest, Doubles) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The value 1.005 shows the two roundings apart. Its binary value lies just below 1.005, so F2
    // gives 1.00, while the pattern 0.00 first sees 1.00500000000000 and gives 1.01. A comma after
    // the last digit place divides by 1000, so 1234567 under "#,##0," is 1234.567 and prints
    // 1,235. Sections split by semicolons serve positive, negative and zero values, and -0.001
    // under "0.0;(0.0);zero" takes the zero section because it rounds to zero.
    const DoubleCase cases[] = {
        // general: 15 significant digits, scientific from exponent 15 or below -4
        {0.1 + 0.2, "", "0.3"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {2.0 / 3.0, "", "0.666666666666667"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-1.5e-7, "G", "-1.5E-07"},
        {12345.678, "G3", "1.23E+04"},
        {12345.678, "g3", "1.23e+04"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {0.0, "", "0"},
        {-0.0, "", "0"},
        {nan, "", "NaN"},
        {inf, "0.00", "Infinity"},
        {-inf, "", "-Infinity"},
        // standard formats cut the exact binary value, halves away from zero
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {-0.001, "F2", "0.00"},
        {1234567.891, "N2", "1,234,567.89"},
        {1234567.891, "N", "1,234,567.89"},
        {0.5, "N0", "1"},
        {1234.5678, "E2", "1.23E+003"},
        {-0.00012, "e", "-1.200000e-004"},
        // custom patterns: 15 digits first, then halves away from zero
        {1.2, "0.#", "1.2"},
        {1.25, "0.#", "1.3"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},
        {-0.004, "0.00", "0.00"},
        {12.0, "0.##", "12"},
        {5.0, "00.00", "05.00"},
        {12345.0, "00", "12345"},
        {0.0, "#", ""},
        {0.0, "#.##", ""},
        {0.5, "#.##", ".5"},
        {1.5, ".00", "1.50"},
        {1234567.0, "#,##0", "1,234,567"},
        {1234567.0, "#,##0,", "1,235"},
        {1234567.0, "0,,", "1"},
        {0.256, "0.0%", "25.6%"},
        {-5.0, "0;(0)", "(5)"},
        {5.0, "0;(0)", "5"},
        {0.0, "0;(0);zero", "zero"},
        {-0.001, "0.0;(0.0);zero", "zero"},
        {123.0, "'#'0", "#123"},
        {123.0, "\\#0 \"pts\"", "#123 pts"},
    };
    // EXPECT lets the loop go on after a mismatch, and the message identifies the failing row by
    // its value and format.
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " as '" << c.format << "'";
}

struct FloatCase {
    float value;
    const char* format;
    const char* expected;
};

TEST(FormatNumberTest, Floats) {
    // Floats keep 7 significant digits by default, so 16777216 has one digit too many and becomes
    // 1.677722E+07, while 1234567 still prints whole.
    const FloatCase cases[] = {
        {1234567.0f, "", "1234567"},
        {3.14159265f, "", "3.141593"},
        {16777216.0f, "", "1.677722E+07"},
        {0.3f, "R", "0.3"},
        {1.18f, "F3", "1.180"},
        {1.005f, "0.00", "1.01"}, // 7 digits first: 1.005000
        {2.5f, "0.#", "2.5"},
        {-7.25f, "0.0", "-7.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " as '" << c.format << "'";
}

struct IntegerCase {
    // Signed 64 bits let one table hold both extreme values as well as the small ones.
    int64_t value;
    const char* format;
    const char* expected;
};

TEST(FormatNumberTest, Integers) {
    // D pads the digits without counting the sign, so -42 under D5 is -00042. The largest value
    // under N0 must keep its final 807: a detour through double would round it up to end in 808.
    const IntegerCase cases[] = {
        {5, "00", "05"},
        {-5, "00", "-05"},
        {5, "0", "5"},
        {0, "0", "0"},
        {0, "#", ""},
        {42, "D5", "00042"},
        {-42, "D5", "-00042"},
        {42, "D", "42"},
        {1234567, "N0", "1,234,567"},
        {-1234567, "#,#", "-1,234,567"},
        {1234, "F2", "1234.00"},
        {7, "0.0", "7.0"},
        {1500, "0,.0", "1.5"},
        {123456789, "G3", "1.23E+08"},
        {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " as '" << c.format << "'";
    // This maximum does not fit the table's signed value field, so it is checked on its own.
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ToString(-7), "-7");
    EXPECT_EQ(ToString(true), "True");
}

TEST(FormatNumberTest, CultureSeparators) {
    const Culture& german = Culture::Get("de-DE");
    EXPECT_EQ(ToString(1.5, "", german), "1,5");
    EXPECT_EQ(ToString(1234.5, "N2", german), "1.234,50");
    EXPECT_EQ(ToString(2.25f, "0.0", german), "2,3");
    EXPECT_EQ(ToString(1234567, "#,##0", Culture::Get("ru-RU")), "1\u00A0234\u00A0567");
    EXPECT_EQ(ToString(1.5, "", Culture::Get("en-US")), "1.5");
    EXPECT_THROW(Culture::Get("xx-XX"), std::invalid_argument);
    EXPECT_EQ(&Culture::Device(), &Culture::Invariant()); // no engine runs, so no device
}

// Each line breaks a different rule: D and X with a fractional number, an unknown letter, an
// exponent inside a custom pattern, and a quote that is never closed.
TEST(FormatNumberTest, FormatsThatDoNotFitThrow) {
    EXPECT_THROW(ToString(1.5, "D2"), FormatError);
    EXPECT_THROW(ToString(1.5, "X"), FormatError);
    EXPECT_THROW(ToString(5, "Q"), FormatError);
    EXPECT_THROW(ToString(1.5, "0.0E+0"), FormatError);
    EXPECT_THROW(ToString(1.5, "0 'open"), FormatError);
}

TEST(FormatNumberTest, Rounding) {
    const double halves[][2] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},
                                {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& h : halves) EXPECT_EQ(RoundHalfEven(h[0]), h[1]) << h[0];
    // Both 1.125 and 1.375 are exact in binary, so these are true ties: the last digit goes to the
    // even 2 and the even 8.
    EXPECT_EQ(RoundHalfEven(1.125, 2), 1.12);
    EXPECT_EQ(RoundHalfEven(1.375, 2), 1.38);
    EXPECT_THROW(RoundHalfEven(1.0, 16), std::out_of_range);
    EXPECT_EQ(RoundAwayFromZero(2.5), 3);
    EXPECT_EQ(RoundAwayFromZero(-2.5), -3);

    EXPECT_EQ(TruncateToInt64(-3.9), -3);
    // This value stays under the signed 64-bit limit of about 9.223e18. Beyond that limit, and for
    // NaN, the result is the type's minimum, as the next lines show.
    EXPECT_EQ(TruncateToInt64(9.2e18), 9200000000000000000);
    EXPECT_EQ(TruncateToInt64(1e19), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TruncateToInt64(std::nan("")), std::numeric_limits<int64_t>::min());
    // The fraction is dropped before the range matters, so a value slightly above the 32-bit
    // maximum still yields that maximum.
    EXPECT_EQ(TruncateToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(TruncateToInt32(3e9), std::numeric_limits<int32_t>::min());
}

} // namespace
} // namespace engine
