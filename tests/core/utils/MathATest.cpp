/*
 * These tests pin the numeric helpers at their edges: reversed bounds, empty lists, halves,
 * overflow and parameters out of range. Rounding up and down works on decimal digits rather than
 * on the exact binary value, so results can differ from the standard functions. The random helpers
 * draw from the engine, so that test creates one first. The last test covers a second class of the
 * same name that offers the same clamp and adds mapping and interpolation.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/utils/MathA.h"
#include "engine/Engine.h"
#include "ui/extensions/MathA.h"

using Library::Utils::MathA;

TEST(MathA, ClampTestsMinFirstAndMaxPrefersTheSecond) {
    // The bounds are reversed on purpose. 5 is below the minimum of 10, so 10 is returned before
    // the maximum of 0 is looked at.
    EXPECT_EQ(MathA::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathA::Clamp(int64_t{-3}, int64_t{0}, int64_t{9}), 0);
    EXPECT_EQ(MathA::Clamp(int64_t{12}, int64_t{0}, int64_t{9}), 9);
    EXPECT_DOUBLE_EQ(MathA::Clamp(0.5, 0.0, 1.0), 0.5);
    EXPECT_EQ(MathA::Max(3, 7), 7);
    EXPECT_EQ(MathA::Max(int64_t{-1}, int64_t{-2}), -1);
    EXPECT_EQ(MathA::Min(3, 7), 3);
    // An empty list gives 0 and not an error, so a caller cannot tell it from a real minimum of 0.
    EXPECT_EQ(MathA::Min(std::vector<int64_t>{}), 0);
    EXPECT_EQ(MathA::Min(std::vector<int64_t>{4, -2, 9}), -2);
    EXPECT_DOUBLE_EQ(MathA::Min(std::vector<double>{}), 0);
    EXPECT_DOUBLE_EQ(MathA::Min(std::vector<double>{2.5, 1.5}), 1.5);
}

TEST(MathA, RoundHalvesToEven) {
    // A tie goes to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(MathA::Round(2.5), 2);
    EXPECT_EQ(MathA::Round(3.5), 4);
    EXPECT_EQ(MathA::Round(-2.5), -2);
    EXPECT_EQ(MathA::Round(2.4f), 2);
    EXPECT_EQ(MathA::Round(-7.6f), -8);
}

TEST(MathA, CeilAndFloorWorkOnTheDecimalDigits) {
    struct Case {
        double value;
        int64_t ceil, floor;
    };
    // The first value is the next double above 2. An exact ceiling would be 3, but its decimal
    // digits round to 2 first. A sum of 0.1 and 0.2 still lies between 0 and 1.
    for (const Case& c : std::vector<Case>{{2.0000000000000004, 2, 2},
                                           {-0.5, 0, -1},
                                           {2.5, 3, 2},
                                           {-2.5, -2, -3},
                                           {0.1 + 0.2, 1, 0},
                                           {1e-30, 0, 0}, // below the decimal's 28 places: zero
                                           {-0.0, 0, 0},
                                           {123456789012.5, 123456789013, 123456789012},
                                           {9.2e18, 9200000000000000000, 9200000000000000000}}) {
        EXPECT_EQ(MathA::Ceil(c.value), c.ceil) << c.value;
        EXPECT_EQ(MathA::Floor(c.value), c.floor) << c.value;
    }
    EXPECT_EQ(MathA::Ceil(1.0000001f), 1); // seven digits of a float: 1.000000
    EXPECT_EQ(MathA::Ceil(1.5f), 2);
    EXPECT_EQ(MathA::Floor(-1.5f), -2);
    // The largest signed 64-bit value is about 9.22e18, so 1e19 cannot be returned and throws, as
    // infinity and NaN do.
    EXPECT_THROW(MathA::Ceil(1e19), std::overflow_error);
    EXPECT_THROW(MathA::Floor(-1e19), std::overflow_error);
    EXPECT_THROW(MathA::Ceil(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(MathA::Floor(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
}

TEST(MathA, SequencesWrapOnOverflow) {
    EXPECT_EQ(MathA::Fibonacci(0), 0);
    EXPECT_EQ(MathA::Fibonacci(-4), 0);
    EXPECT_EQ(MathA::Fibonacci(1), 1);
    EXPECT_EQ(MathA::Fibonacci(2), 1);
    EXPECT_EQ(MathA::Fibonacci(10), 55);
    // This is the largest Fibonacci number that fits a signed 64-bit integer.
    EXPECT_EQ(MathA::Fibonacci(92), 7540113804746346429);
    // F(93) no longer fits: it wraps as repeated 64-bit addition does.
    EXPECT_EQ(MathA::Fibonacci(93), static_cast<int64_t>(12200160415121876738ull));
    EXPECT_EQ(MathA::Factorial(0), 1);
    EXPECT_EQ(MathA::Factorial(1), 1);
    EXPECT_EQ(MathA::Factorial(5), 120);
    EXPECT_EQ(MathA::Factorial(12), 479001600);
    // 13! is 6227020800; its low 32 bits are 1932053504.
    EXPECT_EQ(MathA::Factorial(13), static_cast<int>(6227020800ull & 0xFFFFFFFFull));
    // 40! contains the factor 2 thirty-eight times, so its low 32 bits are all zero.
    EXPECT_EQ(MathA::Factorial(40), 0);
}

TEST(MathA, RandomDrawsFromTheEngine) {
    engine::Engine eng;
    // Equal bounds return that bound, although the upper one is otherwise excluded.
    EXPECT_EQ(MathA::Random(7, 7), 7);
    bool heads = false, tails = false;
    for (int i = 0; i < 200; ++i) {
        int64_t v = MathA::Random(0, 100);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 100);
        (MathA::Random() ? heads : tails) = true;
    }
    EXPECT_TRUE(heads && tails);
    // Bounds with a high half: the halves are drawn apart, and the value stays within them.
    for (int i = 0; i < 50; ++i) {
        // The high half is drawn from 3 to 4 and the low half from 0 to 999. A value such as (3 <<
        // 32) + 5000 lies between the bounds but is not produced.
        int64_t v = MathA::Random(int64_t{3} << 32, (int64_t{5} << 32) + 1000);
        EXPECT_GE(v >> 32, 3);
        EXPECT_LT(v >> 32, 5);
        EXPECT_LT(v & 0xFFFFFFFF, 1000);
    }
}

TEST(MathA, BezierStartsAtAEndsAtCAndClampsT) {
    engine::Vector2 a{0, 0}, b{1, 2}, c{2, 0};
    // At one half the weights are 0.25, 0.5 and 0.25, so x is 0.5 + 0.5 = 1 and y is 0.5 * 2 = 1.
    EXPECT_EQ(MathA::Bezier2(a, b, c, 0.5f), (engine::Vector2{1, 1}));
    EXPECT_EQ(MathA::Bezier2(a, b, c, 2), c);
    EXPECT_EQ(MathA::Bezier2(a, b, c, -1), a);
    EXPECT_EQ(MathA::Bezier3({0, 0, 0}, {1, 2, 4}, {2, 0, 0}, 0.5f), (engine::Vector3{1, 1, 2}));
}

TEST(MathA, GameCopyAddsMapAndLerp) {
    using App::Extensions::MathA;
    // The local using declaration hides the library's MathA here. 5 is halfway from 0 to 10, so
    // the result is halfway from 100 to 200.
    EXPECT_FLOAT_EQ(MathA::Map(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(MathA::Map(20, 0, 10, 0, 1), 2); // not clamped
    EXPECT_DOUBLE_EQ(MathA::Lerp(10, 20, 0.25f), 12.5);
    // Unlike Map, Lerp clamps its parameter: 3 counts as 1 and gives the end value.
    EXPECT_DOUBLE_EQ(MathA::Lerp(10, 20, 3), 20);
    EXPECT_EQ(MathA::Clamp(5, 10, 0), 10); // the library's helpers come along
}
