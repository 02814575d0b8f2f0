#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/Culture.h"

namespace engine {

// What a number's text may hold besides its digits, as the game's runtime names the styles.
enum class NumberStyles : unsigned {
    NONE = 0,
    ALLOW_LEADING_WHITE = 1,
    ALLOW_TRAILING_WHITE = 2,
    ALLOW_LEADING_SIGN = 4,
    ALLOW_TRAILING_SIGN = 8,
    ALLOW_PARENTHESES = 16,
    ALLOW_DECIMAL_POINT = 32,
    ALLOW_THOUSANDS = 64,
    ALLOW_EXPONENT = 128,
    ALLOW_CURRENCY_SYMBOL = 256,
    INTEGER = 7,  // white space and a leading sign: the default for integers
    FLOAT = 167,  // INTEGER, decimal point and exponent: the default for floats and doubles
    NUMBER = 111, // INTEGER, trailing sign, decimal point and thousands
    ANY = 511,    // everything
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Numbers read from text with the culture's separators; nothing when the text is not a number of
// that style or does not fit the type. An integer may have a fraction only when it is all zeros
// ("5.00" reads as 5 with ALLOW_DECIMAL_POINT). Floats and doubles round to the nearest value and
// also read the culture's NaN and infinity symbols; a value beyond their range is not a number.
std::optional<int32_t> TryParseInt32(std::string_view text, NumberStyles styles = NumberStyles::INTEGER,
                                     const Culture& culture = Culture::Invariant());
std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyles styles = NumberStyles::INTEGER,
                                     const Culture& culture = Culture::Invariant());
std::optional<float> TryParseFloat(std::string_view text,
                                   NumberStyles styles = NumberStyles::FLOAT | NumberStyles::ALLOW_THOUSANDS,
                                   const Culture& culture = Culture::Invariant());
std::optional<double> TryParseDouble(std::string_view text,
                                     NumberStyles styles = NumberStyles::FLOAT | NumberStyles::ALLOW_THOUSANDS,
                                     const Culture& culture = Culture::Invariant());

} // namespace engine
