#pragma once
#include <cstdint>
#include <span>

#include "engine/Math.h"

namespace Library::Utils {

// Numeric helpers of the library: clamps, rounding, integer sequences, a coin toss and a random
// 64-bit number, quadratic Bezier points.
class MathA {
public:
    // min when value is below min, else max when above max (min is tested first).
    static int64_t Clamp(int64_t value, int64_t min, int64_t max);
    static int Clamp(int value, int min, int max);
    static double Clamp(double value, double min, double max);

    // The larger; the second when both are equal.
    static int64_t Max(int64_t a, int64_t b);
    static int Max(int a, int b);
    static int Min(int a, int b);
    // The smallest element; 0 for an empty array.
    static int64_t Min(std::span<const int64_t> values);
    static double Min(std::span<const double> values);

    // The nearest integer, halves to the even neighbour.
    static int64_t Round(double d);
    static int64_t Round(float f);

    // Ceiling and floor of the number as a decimal of 15 (double) or 7 (float) significant
    // digits, so binary noise in the last digits does not count: Ceil(2.0000000000000004) is 2.
    // A result outside the 64-bit range, or a value that is not finite, throws std::overflow_error.
    static int64_t Ceil(double d);
    static int64_t Ceil(float f);
    static int64_t Floor(double d);
    static int64_t Floor(float f);

    // F(n) with F(1) = F(2) = 1; 0 for n <= 0; wraps on overflow.
    static int64_t Fibonacci(int64_t n);
    // 2 x 3 x ... x n; 1 for n <= 1; wraps on overflow.
    static int Factorial(int n);

    // Even odds, from the engine's random generator.
    static bool Random();
    // A value in [min, max) for bounds within 0 to 2^31 - 1, built from two 32-bit draws (high and
    // low halves of the bounds); min when both are equal.
    static int64_t Random(int64_t min, int64_t max);

    // The quadratic Bezier point from a (t = 0) to c (t = 1), pulled toward b; t clamped to [0, 1].
    static engine::Vector2 Bezier2(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t);
    static engine::Vector3 Bezier3(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
};

} // namespace Library::Utils
