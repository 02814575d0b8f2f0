#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How numbers and dates are written in one culture: separators, symbols, date patterns and names.
// Text is culture-invariant unless a caller passes a culture; the device's own culture is
// Culture::Device(). Known cultures: "" (invariant), "en-US", "de-DE", "ru-RU".
struct Culture {
    std::string name;

    std::string decimalSeparator;
    std::string groupSeparator;
    std::string negativeSign;
    std::string positiveSign;
    std::string currencySymbol;
    std::string percentSymbol;
    std::string nanSymbol;
    std::string positiveInfinitySymbol;
    std::string negativeInfinitySymbol;
    int numberDecimalDigits; // "N" and "F" without a precision

    std::string dateSeparator; // what '/' stands for in a date pattern
    std::string timeSeparator; // what ':' stands for
    std::string shortDatePattern;
    std::string longDatePattern;
    std::string shortTimePattern;
    std::string longTimePattern;
    std::string monthDayPattern;
    std::string yearMonthPattern;
    std::string amDesignator;
    std::string pmDesignator;
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames; // Sunday first
    std::array<std::string, 7> abbreviatedDayNames;

    static const Culture& Invariant();
    // Throws std::invalid_argument for a culture it does not know.
    static const Culture& Get(std::string_view name);
    static bool IsKnown(std::string_view name);
    static std::vector<std::string> KnownNames();
    // The running device's culture (Device facts); the invariant one when no engine runs.
    static const Culture& Device();
};

} // namespace engine
