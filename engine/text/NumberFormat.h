#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Culture.h"
#include "engine/text/FormatError.h"

namespace engine {

// Numbers as text, as the game's .NET runtime wrote them. Invariant culture unless one is given.
//
// Standard formats (a letter and an optional precision):
//   "" or "G": general; a float keeps 7 significant digits, a double 15, an integer all of them;
//              scientific ("1E+07", "1E-05") when the exponent reaches the digit count or is
//              below -4.
//   "G<n>":   general with n significant digits ("G17" of a double shows all it holds).
//   "R":      the shortest text that reads back as the same value (a float widened to double
//             shows its double digits: ToString(double(1.18f), "R") == "1.1799999475479126").
//   "F<n>", "N<n>" (grouped), "E<n>" and, for integers only, "D<n>" (zero-padded).
// Custom patterns: '0' a digit padded with zeros, '#' an optional digit, '.' the decimal separator,
// ',' group separator (or, before the point, a division by 1000), '%' (times 100), 'text' or
// "text" literals, '\' escaping the next character, and up to three sections "pos;neg;zero".
// Exponent patterns ("0.0E+0") are not supported and throw FormatError.
//
// Rounding: floats first keep 7 significant digits and doubles 15 for general and custom
// formats; the digits are then cut half away from zero (ToString(2.5, "0") == "3",
// ToString(0.125, "0.00") == "0.13"), unlike RoundHalfEven. "F", "N" and "E" cut the exact
// binary value (ToString(1.005, "F2") == "1.00" as 1.005 is stored as 1.00499...).
// A value that rounds to zero never shows a minus sign ("-0" is written "0").
// A format that does not fit the value throws FormatError.
std::string ToString(double value, std::string_view format = {}, const Culture& culture = Culture::Invariant());
std::string ToString(float value, std::string_view format = {}, const Culture& culture = Culture::Invariant());
std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view format = {},
                          const Culture& culture = Culture::Invariant());

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string
    ToString(T value, std::string_view format = {}, const Culture& culture = Culture::Invariant()) {
    if constexpr (std::is_signed_v<T>) {
        const auto wide = static_cast<int64_t>(value);
        const uint64_t magnitude = wide < 0 ? uint64_t{0} - static_cast<uint64_t>(wide) : static_cast<uint64_t>(wide);
        return FormatInteger(wide < 0, magnitude, format, culture);
    } else {
        return FormatInteger(false, static_cast<uint64_t>(value), format, culture);
    }
}

// "True" or "False".
std::string ToString(bool value);

} // namespace engine
