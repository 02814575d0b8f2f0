#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Enum.h"
#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"

namespace engine {

VORREL_ENUM(DayOfWeek, int, SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY)

// A date and time of the Gregorian calendar in ticks of 100 ns since 0001-01-01 00:00:00, as the
// game stores times; years 1 to 9999. It keeps no time zone: UtcNow() and Now() tell which is meant.
class DateTime {
public:
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside 0 to MAX_TICKS, or parts that name no moment, throw std::out_of_range.
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    // The running engine's UTC clock, and the same moment on the device's local clock.
    static DateTime UtcNow();
    static DateTime Now();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek GetDayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_SECOND % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000); }
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TICKS_PER_DAY); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }

    // A result outside the calendar's range throws std::out_of_range.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Standard formats (one letter): d short date, D long date, t short time, T long time,
    // f D+t, F D+T, g d+t, "" or G d+T, M month and day, Y year and month, s "yyyy-MM-ddTHH:mm:ss",
    // u "yyyy-MM-dd HH:mm:ssZ", o "yyyy-MM-ddTHH:mm:ss.fffffff". Invariant G: "MM/dd/yyyy HH:mm:ss".
    // Custom patterns: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H, hh h (12-hour), mm m, ss s,
    // f..fffffff, F..FFFFFFF, tt t (AM/PM), ':' and '/' (the culture's separators), 'text' or
    // "text" literals, '\' escapes, '%' before a lone letter; other characters are literal.
    // Time zone letters (z, K) throw FormatError, as no zone is kept.
    std::string ToString(std::string_view format = {}, const Culture& culture = Culture::Invariant()) const;

    // Reads text written exactly in the format (the same letters as ToString): every field its
    // digit count (one-letter fields take one or two digits), names and separators of the culture,
    // nothing left over, a real date. Anything else throws FormatError; nothing is guessed.
    // Fields the pattern lacks take the calendar's first values (year 1, January, day 1, midnight).
    static DateTime ParseExact(std::string_view text, std::string_view format,
                               const Culture& culture = Culture::Invariant());
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                                 const Culture& culture = Culture::Invariant());

private:
    int64_t _ticks = 0;
};

} // namespace engine
