/*
 * Implements the numeric helpers, mostly as thin overloads over shared templates and functions.
 * Ceil and Floor both go through DecimalRound, which prints the number with a fixed count of
 * significant digits and finishes in 128-bit integer arithmetic, so binary noise is gone before
 * the direction of rounding matters. Fibonacci and Factorial calculate in unsigned types, where
 * overflow wraps by definition.
 */
#include "core/utils/MathA.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/Random.h"

namespace Library::Utils {
namespace {

using Int128 = __int128;

constexpr int DECIMAL_MAX_SCALE = 28; // decimal places a 128-bit decimal keeps

Int128 Pow10(int n) {
    Int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Divides by 10^n, rounding halves to even.
Int128 DivideRounded(Int128 value, int n) {
    // A mantissa here has at most 15 digits, so the quotient would be 0 anyway; leaving early
    // keeps Pow10 from overflowing 128 bits.
    if (n > 30) return 0;
    Int128 divisor = Pow10(n);
    Int128 quotient = value / divisor;
    Int128 remainder = value % divisor;
    if (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 != 0)) ++quotient;
    return quotient;
}

// The ceiling (up) or floor of d taken as a decimal of `digits` significant digits.
int64_t DecimalRound(double d, int digits, bool up) {
    if (!std::isfinite(d)) throw std::overflow_error("Value was either too large or too small for a Decimal.");
    char text[64];
    // The sign is dropped here and put back at the end. For 2.0000000000000004 with 15 digits the
    // text is 2.00000000000000e+00, which gives mantissa 2 x 10^14 and scale 14, so no fraction
    // remains and the ceiling is 2.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, std::fabs(d));
    // text is "D.DDDDe+XX": the significant digits, then the decimal exponent.
    Int128 mantissa = 0;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0');
    int exponent = std::atoi(p + 1);
    int scale = (digits - 1) - exponent; // value = mantissa / 10^scale
    if (scale > DECIMAL_MAX_SCALE) {
        // Digits past the 28th decimal place are rounded away, so a tiny value can become 0:
        // Ceil(1e-20) is 1, but Ceil(1e-30) is 0.
        mantissa = DivideRounded(mantissa, scale - DECIMAL_MAX_SCALE);
        scale = DECIMAL_MAX_SCALE;
    }
    bool negative = d < 0 && mantissa != 0;
    Int128 whole;
    if (scale <= 0) {
        // Up to this limit the product stays below 10^35 and fits 128 bits; the exact 64-bit range
        // is tested at the end.
        if (-scale > 20) throw std::overflow_error("Value was either too large or too small for an Int64.");
        whole = mantissa * Pow10(-scale);
    } else {
        Int128 divisor = Pow10(scale);
        whole = mantissa / divisor;
        // For -2.5 the whole part is 2 with a fraction: the ceiling leaves it and returns -2, the
        // floor raises it to 3 and returns -3.
        bool fraction = mantissa % divisor != 0;
        // Away from zero for the ceiling of a positive or the floor of a negative number.
        if (fraction && up != negative) ++whole;
    }
    if (negative) whole = -whole;
    if (whole > std::numeric_limits<int64_t>::max() || whole < std::numeric_limits<int64_t>::min())
        throw std::overflow_error("Value was either too large or too small for an Int64.");
    return static_cast<int64_t>(whole);
}

template <class V>
V QuadraticBezier(V a, V b, V c, float t) {
    // Interpolates a to b and b to c, then between those two points. With a = 0, b = 10, c = 0 and
    // t = 0.5 both points are 5, and so is the result.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    V p = a + (b - a) * t;
    V q = b + (c - b) * t;
    return p + (q - p) * t;
}

template <class T>
T MinOf(std::span<const T> values) {
    if (values.empty()) return 0;
    T min = values[0];
    for (T v : values)
        if (v < min) min = v;
    return min;
}

} // namespace

int64_t MathA::Clamp(int64_t value, int64_t min, int64_t max) {
    return value < min ? min : (value > max ? max : value);
}
int MathA::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
// NaN fails both comparisons and is returned unchanged.
double MathA::Clamp(double value, double min, double max) { return value < min ? min : (value > max ? max : value); }

int64_t MathA::Max(int64_t a, int64_t b) { return a > b ? a : b; }
int MathA::Max(int a, int b) { return a > b ? a : b; }
int MathA::Min(int a, int b) { return a < b ? a : b; }
int64_t MathA::Min(std::span<const int64_t> values) { return MinOf(values); }
double MathA::Min(std::span<const double> values) { return MinOf(values); }

int64_t MathA::Round(double d) { return std::llrint(d); }
int64_t MathA::Round(float f) { return Round(static_cast<double>(f)); }

int64_t MathA::Ceil(double d) { return DecimalRound(d, 15, true); }
int64_t MathA::Ceil(float f) { return DecimalRound(f, 7, true); }
int64_t MathA::Floor(double d) { return DecimalRound(d, 15, false); }
// Seven digits also limit large values: 16777216 is printed as 1.677722e+07, so the result is
// 16777220.
int64_t MathA::Floor(float f) { return DecimalRound(f, 7, false); }

int64_t MathA::Fibonacci(int64_t n) {
    if (n <= 0) return 0;
    // Fast doubling in unsigned arithmetic, which wraps exactly as repeated addition would:
    // F(2k) = F(k) (2 F(k+1) - F(k)), F(2k+1) = F(k)^2 + F(k+1)^2.
    uint64_t a = 0, b = 1; // F(k), F(k+1) for k = 0
    // Bit 63 is clear for a positive n, and leading zero bits leave the pair at (0, 1). For n = 5,
    // binary 101, the pair goes (1, 1), (1, 2), (5, 8), and a is 5.
    for (int bit = 62; bit >= 0; --bit) {
        uint64_t c = a * (2 * b - a);
        uint64_t d = a * a + b * b;
        a = c;
        b = d;
        if ((static_cast<uint64_t>(n) >> bit) & 1) {
            uint64_t next = a + b;
            a = b;
            b = next;
        }
    }
    return static_cast<int64_t>(a);
}

int MathA::Factorial(int n) {
    // From 34 on the product holds at least 32 factors of two, so the wrapped 32-bit result is 0.
    if (n >= 34) return 0;
    // The product wraps from 13 on: 13! is 6227020800, which leaves 1932053504.
    uint32_t product = 1;
    for (int i = 2; i <= n; ++i) product *= static_cast<uint32_t>(i);
    return static_cast<int>(product);
}

bool MathA::Random() { return engine::Random::Range(0, 2) > 0; }

int64_t MathA::Random(int64_t min, int64_t max) {
    if (min == max) return min;
    auto high = [](int64_t v) { return static_cast<int32_t>(static_cast<uint64_t>(v) >> 32); };
    auto low = [](int64_t v) { return static_cast<int32_t>(static_cast<uint64_t>(v) & 0xFFFFFFFFu); };
    // The halves are drawn independently, each between the matching halves of the bounds: for 5
    // and 9 the high draw gets 0 and 0, the low draw 5 and 9.
    int32_t highPart = engine::Random::Range(high(min), high(max));
    int32_t lowPart = engine::Random::Range(low(min), low(max));
    uint64_t lowBits = static_cast<uint64_t>(static_cast<int64_t>(lowPart));
    return static_cast<int64_t>(lowBits | (static_cast<uint64_t>(static_cast<uint32_t>(highPart)) << 32));
}

engine::Vector2 MathA::Bezier2(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t) {
    return QuadraticBezier(a, b, c, t);
}

engine::Vector3 MathA::Bezier3(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t) {
    return QuadraticBezier(a, b, c, t);
}

} // namespace Library::Utils
