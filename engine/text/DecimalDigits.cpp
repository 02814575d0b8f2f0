/*
 * Breaks integers, doubles and floats into sign, decimal digits and power of ten, and rounds such
 * digits in place. Floating values are printed by std::to_chars in scientific form and taken apart
 * by FromScientific. Stripping trailing zeros never changes the scale, which counts from the first
 * digit.
 */
#include "engine/text/DecimalDigits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// Reads to_chars' scientific form "d.ddde±x" (or "de±x").
DecimalDigits FromScientific(std::string_view text, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    int exponent = 0;
    // from_chars rejects a leading plus, so it is stepped over. "1.25e+01" gives digits 125 and
    // exponent 1, hence scale 2: 0.125 × 10^2 is 12.5.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.scale = d.digits.empty() ? 0 : exponent + 1;
    return d;
}

} // namespace

DecimalDigits DecimalDigits::FromInteger(bool negative, uint64_t magnitude) {
    DecimalDigits d;
    d.negative = negative;
    // Zero must leave here, as stripping its only digit would end in back() on an empty string.
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    while (d.digits.back() == '0') d.digits.pop_back();
    return d;
}

DecimalDigits DecimalDigits::Exact(double value) {
    const bool negative = std::signbit(value);
    value = std::fabs(value);
    if (value == 0) return DecimalDigits{{}, 0, negative};
    // value = m × 2^e with m odd has exactly -e digits after the point (none when e >= 0),
    // so that many digits past the leading one, plus the integer part, hold all of it.
    int binaryExponent = 0;
    const double mantissa = std::frexp(value, &binaryExponent);
    auto m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    int e = binaryExponent - 53;
    while ((m & 1) == 0) {
        m >>= 1;
        ++e;
    }
    const int decimalExponent = static_cast<int>(std::floor(std::log10(value)));
    // The + 1 is a spare digit in case log10 lands just under a whole number. For 0.375, which is
    // 3 × 2^-3, this gives 3 - 1 + 1 = 3 digits past the leading one.
    const int precision = std::max(0, (e < 0 ? -e : 0) + decimalExponent + 1);
    std::array<char, 1100> buffer;
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, precision);
    return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), negative);
}

DecimalDigits DecimalDigits::Shortest(double value) {
    std::array<char, 64> buffer;
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), std::signbit(value));
}

DecimalDigits DecimalDigits::Shortest(float value) {
    std::array<char, 64> buffer;
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer.data(), result.ptr - buffer.data()), std::signbit(value));
}

void DecimalDigits::RoundAt(int count) {
    if (count >= static_cast<int>(digits.size())) return;
    // The cut lies left of the first digit's neighbour, so the value is under a tenth of the last
    // kept unit and becomes zero: 0.004 to one decimal gives count -1.
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    // The first dropped digit alone decides. A carry eats trailing nines: 0.996 kept to two digits
    // loses both and becomes digit 1 with scale 1, which is 1.0.
    const bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            scale += 1;
            return;
        }
        digits.back() += 1;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) scale = 0;
}

} // namespace engine
