#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A number as its decimal digits, the common ground of formatting and parsing:
// value = 0.d1 d2 d3 ... × 10^scale, the sign apart. No trailing zeros are kept; no digits is zero.
struct DecimalDigits {
    std::string digits;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }

    static DecimalDigits FromInteger(bool negative, uint64_t magnitude);
    // Every digit of a finite double, as its binary value is exactly.
    static DecimalDigits Exact(double value);
    // The shortest digits that read back as the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);

    // Keeps the first `count` digits (none when count <= 0), rounding half away from zero.
    void RoundAt(int count);
    void RoundToSignificant(int count) { RoundAt(count); }
    void RoundToDecimals(int decimals) { RoundAt(scale + decimals); }
};

} // namespace engine
