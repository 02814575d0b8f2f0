#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Library::Text {

// Numbers as short texts with letter suffixes, by powers of 1,000.
class TextUtils {
public:
    static constexpr std::array<const char*, 10> NUMBER_LETTERS{"K", "M", "B", "T", "q", "Q", "s", "S", "O", "N"};

    // Below 1,000 (negatives too) the plain number; otherwise two significant digits with the
    // power's letter: 1,150 "1.2K", 12,500 "12K", 999,999 "1000K", 2,500,000 "2.5M". The digit
    // count comes from the single-precision base-10 logarithm, so 9,999,999 counts as 8 digits;
    // halves go to the even neighbour; the decimal point is the device's.
    static std::string FormatShort(int64_t rawNumber);
    // The number's general text in the device's culture.
    static std::string FormatLong(int64_t rawNumber);
    static std::string FormatDouble(double rawNumber);
    // Below 100 unchanged; otherwise kept to two significant digits, halves to even, and
    // truncated to a whole number: 12,345 -> 12,000, 1,250 -> 1,200, 1,350 -> 1,400.
    static double Round(double rawNumber);
};

} // namespace Library::Text
