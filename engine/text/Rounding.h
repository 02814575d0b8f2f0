#pragma once
#include <cstdint>

namespace engine {

// Rounding as the game's runtime does it.
// Math.Round: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);
// Math.Round(value, digits): scaled by 10^digits (0 to 15), rounded half to even, scaled back.
double RoundHalfEven(double value, int digits);
// Halves go away from zero (2.5 -> 3, -2.5 -> -3), as the number formatter rounds its digits.
double RoundAwayFromZero(double value);

// A floating-point value cast to an integer, truncated toward zero. Out of range or NaN gives the
// type's smallest value, as the 64-bit runtime's conversion does (never undefined behaviour).
int64_t TruncateToInt64(double value);
int32_t TruncateToInt32(double value);

} // namespace engine
