/*
 * Rounds doubles to even or away from zero and truncates them to integers, with a fixed result for
 * values that do not fit.
 */
#include "engine/text/Rounding.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

// nearbyint follows the current rounding mode; the default one sends halves to the even neighbour.
double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundHalfEven(double value, int digits) {
    if (digits < 0 || digits > 15) throw std::out_of_range("Rounding digits must be between 0 and 15");
    if (std::fabs(value) >= 1e16) return value; // no fraction left to round
    const double power = std::pow(10.0, digits);
    return RoundHalfEven(value * power) / power;
}

double RoundAwayFromZero(double value) { return std::round(value); }

int64_t TruncateToInt64(double value) {
    // 2^63 is exact in a double; every double below it in magnitude fits.
    constexpr double LIMIT = 9223372036854775808.0;
    // Negated so that NaN, which fails both comparisons, also gives the minimum.
    if (!(value >= -LIMIT && value < LIMIT)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

int32_t TruncateToInt32(double value) {
    // Both bounds are exclusive: -2147483648.9 still truncates to the minimum.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace engine
