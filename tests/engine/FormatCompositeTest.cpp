/*
 * Checks composite formatting, where a template's numbered items are replaced by arguments of
 * mixed types. An item holds an index, then an optional alignment after a comma and an optional
 * pattern after a colon. The tests go from well-formed items through alignment, argument types and
 * culture to the templates that must raise FormatError.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/Format.h"

namespace engine {
namespace {

VORREL_ENUM(FormatTestChest, int, MINI, MEDIUM, MEGA)

TEST(FormatCompositeTest, ItemsPatternsAndEscapes) {
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(Format("{0:0}:{1:00}", 1, 1), "1:01");
    EXPECT_EQ(Format("{00}", 12), "12"); // the index may have leading zeros
    EXPECT_EQ(Format("{0:0} d</size> {1:00}:{2:00}:{3:00}", 1LL, 2LL, 3LL, 4LL), "1 d</size> 02:03:04");
    EXPECT_EQ(Format("{1} before {0}", "a", "b"), "b before a");
    EXPECT_EQ(Format("{0}{0}", 3), "33");
    // Doubled braces stand for literal ones, so the first {0} survives as text and only the second
    // is replaced.
    EXPECT_EQ(Format("{{0}} is {0}", 1), "{0} is 1");
    EXPECT_EQ(Format("plain }} {{"), "plain } {");
    EXPECT_EQ(Format("{0:0.#}", 1.2f), "1.2");
    EXPECT_EQ(Format("{0:#.##}|{1:N0}|{2:F2}|{3:D2}", 0.0, 1234567, 2.0 / 3.0, 7), "|1,234,567|0.67|07");
}

TEST(FormatCompositeTest, Alignment) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    // The pattern applies before the padding: 2.25 becomes "2.3", and three spaces then fill the
    // width of 6.
    EXPECT_EQ(Format("[{0,6:0.0}]", 2.25), "[   2.3]");
    EXPECT_EQ(Format("[{0,3}]", "wider"), "[wider]");
    EXPECT_EQ(Format("[{0,4}]", "é"), "[   é]"); // characters, not bytes
}

TEST(FormatCompositeTest, ArgumentKinds) {
    EXPECT_EQ(Format("{0} {1} {2}", true, FormatTestChest::MEGA, std::string("text")), "True MEGA text");
    EXPECT_EQ(Format("{0:00}", "text"), "text"); // texts ignore the pattern
    EXPECT_EQ(Format("{0}", static_cast<const char*>(nullptr)), "");
    // The lowest 64-bit value is written as a subtraction because 9223372036854775808 alone does
    // not fit a signed literal.
    EXPECT_EQ(Format("{0} {1}", 18446744073709551615ull, -9223372036854775807LL - 1),
              "18446744073709551615 -9223372036854775808");
    EXPECT_EQ(Format("{0:HH:mm}", DateTime(2024, 3, 5, 14, 7, 9)), "14:07");
    // The backslash makes the colon literal inside the TimeSpan pattern.
    EXPECT_EQ(Format("{0:mm\\:ss}", TimeSpan(0, 1, 30)), "01:30");

    const std::vector<FormatArg> runtimeArgs = {1, 2.5f};
    EXPECT_EQ(FormatList(Culture::Invariant(), "{0}+{1}", runtimeArgs), "1+2.5");
}

TEST(FormatCompositeTest, CultureApplies) {
    EXPECT_EQ(Format(Culture::Get("de-DE"), "{0:0.0} / {1:N2}", 2.25, 1234.5), "2,3 / 1.234,50");
    EXPECT_EQ(Format("{0:0.0}", 2.25), "2.3");
}

TEST(FormatCompositeTest, MalformedFormatsThrow) {
    // An argument for index 0 is supplied to each of these, so the throw comes from the syntax and
    // not from a missing argument.
    const char* malformed[] = {"{0", "{", "}", "a } b", "{x}", "{-1}", "{0,}", "{0,x}", "{0:0", "{ 0}", "{0:{}"};
    for (const char* format : malformed) EXPECT_THROW(Format(format, 1), FormatError) << format;
    EXPECT_THROW(Format("{1}", 1), FormatError);
    EXPECT_THROW(Format("{0}"), FormatError);
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatError); // the pattern does not fit the argument
}

} // namespace
} // namespace engine
