/*
 * Converts between calendar fields and a count of ticks since midnight of 0001-01-01, and writes
 * and reads such times as text. Formatting and parsing share their first steps: a one-letter
 * standard format is expanded to the culture's pattern, which is split into tokens that are then
 * walked in order. Formatting appends text for each token, while parsing consumes text and gathers
 * fields that are checked together at the end, because some depend on others. Values outside the
 * calendar throw std::out_of_range; bad patterns and text that does not match throw FormatError.
 */
#include "engine/text/DateTime.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/text/FormatError.h"

namespace engine {
namespace {

// 400 * 365 days plus 97 leap days. A century that is not the last of its cycle has 24 leap days,
// hence 36524.
constexpr int DAYS_PER_400_YEARS = 146097;
constexpr int DAYS_PER_100_YEARS = 36524;
constexpr int DAYS_PER_4_YEARS = 1461;
// Days before each month, with the year's length as a thirteenth entry, so that table[month] -
// table[month - 1] is a month's length for December too.
constexpr int DAYS_TO_MONTH_365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DAYS_TO_MONTH_366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Splits the day number into 400-, 100-, 4- and 1-year blocks, largest first, each taken from what
// the last one left. DaysFromCivil is the inverse.
CivilDate ToCivil(int64_t ticks) {
    int n = static_cast<int>(ticks / TimeSpan::TICKS_PER_DAY);
    const int y400 = n / DAYS_PER_400_YEARS;
    n -= y400 * DAYS_PER_400_YEARS;
    int y100 = n / DAYS_PER_100_YEARS;
    // The last century of a cycle is a day longer, so the cycle's last day divides to 4. For 31
    // December 400, n is 146096 and 146096 / 36524 is 4; without the clamp the date would fall
    // into year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * DAYS_PER_100_YEARS;
    const int y4 = n / DAYS_PER_4_YEARS;
    n -= y4 * DAYS_PER_4_YEARS;
    int y1 = n / 365;
    // The same for the leap day at the end of a 4-year block: 31 December of year 4 has n = 1460,
    // and 1460 / 365 is 4. Clamped to 3, it leaves n = 365, day 366 of year 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    CivilDate date{};
    date.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    date.dayOfYear = n + 1;
    const int* table = DateTime::IsLeapYear(date.year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    // Finds the first month that ends after day n. With n = 59 a common year gives 1 March (59 -
    // 59 + 1), a leap year 29 February (59 - 31 + 1).
    int month = 1;
    while (n >= table[month]) ++month;
    date.month = month;
    date.day = n - table[month - 1] + 1;
    return date;
}

// Days from 0001-01-01, which is day 0. For 5 March 2024, y is 2023: 738395 + 505 - 20 + 5 + 60 +
// 4 = 738949. The month indexes the table, so callers must have checked it.
int64_t DaysFromCivil(int year, int month, int day) {
    const int* table = DateTime::IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// ---- patterns ----

struct Token {
    char field = 0; // a pattern letter, ':' or '/'; 0 for literal text
    int count = 0;
    std::string literal;
};

bool IsFieldLetter(char c) { return std::string_view("yMdhHmsfFt").find(c) != std::string_view::npos; }

[[noreturn]] void BadPattern(std::string_view pattern, const std::string& why) {
    throw FormatError("Invalid date and time format '" + std::string(pattern) + "': " + why);
}

// One character is always a standard format, so "d" means the short date; a lone day number has to
// be written "%d". Longer formats pass through as they are.
std::string ExpandStandard(std::string_view format, const Culture& culture) {
    if (format.empty()) format = "G";
    if (format.size() != 1) return std::string(format);
    switch (format[0]) {
    case 'd': return culture.shortDatePattern;
    case 'D': return culture.longDatePattern;
    case 't': return culture.shortTimePattern;
    case 'T': return culture.longTimePattern;
    case 'f': return culture.longDatePattern + " " + culture.shortTimePattern;
    case 'F': return culture.longDatePattern + " " + culture.longTimePattern;
    case 'g': return culture.shortDatePattern + " " + culture.shortTimePattern;
    case 'G': return culture.shortDatePattern + " " + culture.longTimePattern;
    case 'M':
    case 'm': return culture.monthDayPattern;
    case 'Y':
    case 'y': return culture.yearMonthPattern;
    // The separators are quoted so that the culture's own do not replace them; this text is the
    // same in every culture.
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    // The Z is plain text: the time is written as it stands, with no conversion to UTC.
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'o':
    // Seven fraction digits show every tick, so the value survives a round trip.
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    default: BadPattern(format, "no such standard format");
    }
}

// Splits a pattern into fields and literal text: "dd.MM" becomes d twice, the literal ".", and M
// twice.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    // Joins neighbouring literal pieces into one token. Text is added byte by byte, so this also
    // puts multi-byte characters back together.
    auto literal = [&](std::string_view text) {
        if (tokens.empty() || tokens.back().field != 0) tokens.push_back(Token{});
        tokens.back().literal.append(text);
    };
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // Outside quotes these letters are refused rather than copied as text, so a pattern cannot
        // seem to carry a zone.
        if (c == 'z' || c == 'K') BadPattern(pattern, "time zones are not kept");
        if (c == 'g') BadPattern(pattern, "eras are not supported");
        if (IsFieldLetter(c)) {
            size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) ++run;
            // A tick is the seventh decimal of a second, so there are no further digits to write
            // or read.
            if ((c == 'f' || c == 'F') && run > 7) BadPattern(pattern, "at most seven fraction digits");
            tokens.push_back(Token{c, static_cast<int>(run), {}});
            i += run;
        } else if (c == ':' || c == '/') {
            tokens.push_back(Token{c, 1, {}});
            ++i;
        } else if (c == '%') {
            // Takes just one letter, with a count of 1: "%dd" is two separate day fields, not a
            // padded one.
            if (i + 1 >= pattern.size() || !IsFieldLetter(pattern[i + 1])) BadPattern(pattern, "'%' needs a letter");
            tokens.push_back(Token{pattern[i + 1], 1, {}});
            i += 2;
        } else if (c == '\\') {
            if (i + 1 >= pattern.size()) BadPattern(pattern, "'\\' at the end");
            literal(pattern.substr(i + 1, 1));
            i += 2;
        } else if (c == '\'' || c == '"') {
            // Ends at the next quote of the same kind; the other kind, and a backslash, are
            // ordinary text in between.
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) BadPattern(pattern, "unclosed quote");
            literal(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            literal(pattern.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

// Pads but does not cut: 5 at width 2 is "05", 2024 at width 3 stays "2024".
std::string Padded(int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// ---- parsing ----

class Reader {
public:
    // Keeps views only, so the text and format must outlive the reader. _text shrinks as it is
    // consumed; _all stays whole for the error message.
    Reader(std::string_view text, std::string_view format) : _text(text), _all(text), _format(format) {}

    [[noreturn]] void Fail() const {
        throw FormatError("String '" + std::string(_all) + "' was not recognized as a valid DateTime for the format '" +
                          std::string(_format) + "'");
    }
    bool Done() const { return _text.empty(); }

    void Expect(std::string_view literal) {
        if (!_text.starts_with(literal)) Fail();
        _text.remove_prefix(literal.size());
    }

    // One digit, or -1 when the text does not go on with one.
    int TakeDigit() {
        // The cast matters: passing a negative char to isdigit is undefined, and bytes of UTF-8
        // text can be negative.
        if (_text.empty() || !std::isdigit(static_cast<unsigned char>(_text.front()))) return -1;
        const int digit = _text.front() - '0';
        _text.remove_prefix(1);
        return digit;
    }

    // Takes as many digits as it can up to max. With limits 1 and 2, "7/" gives 7 and "1234" gives
    // 12, leaving "34" for the next token.
    int Digits(int min, int max) {
        int value = 0;
        int count = 0;
        for (int digit; count < max && (digit = TakeDigit()) >= 0; ++count) value = value * 10 + digit;
        if (count < min) Fail();
        return value;
    }

    // The index of the longest name the text starts with, ignoring case.
    template <size_t N>
    int Name(const std::array<std::string, N>& names) {
        // Looks at all names before choosing, so a name that is the beginning of a longer one does
        // not win over it.
        int best = -1;
        for (size_t i = 0; i < N; ++i)
            if (!names[i].empty() && StartsWithIgnoringCase(names[i]) &&
                (best < 0 || names[i].size() > names[best].size()))
                best = static_cast<int>(i);
        if (best < 0) Fail();
        _text.remove_prefix(names[best].size());
        return best;
    }

    bool TakeIgnoringCase(std::string_view word) {
        // An empty word counts as not found, so true means that some text was consumed.
        if (word.empty() || !StartsWithIgnoringCase(word)) return false;
        _text.remove_prefix(word.size());
        return true;
    }

private:
    bool StartsWithIgnoringCase(std::string_view word) const {
        if (_text.size() < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(_text[i])) != std::tolower(static_cast<unsigned char>(word[i])))
                return false;
        return true;
    }

    std::string_view _text;
    std::string_view _all;
    std::string_view _format;
};

// -1 means the text did not give the field, which keeps it apart from a real 0 such as midnight's
// hour.
struct Fields {
    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
    int64_t fraction = -1;
    int dayOfWeek = -1;
    int afternoon = -1; // 0 AM, 1 PM
    bool twelveHour = false;
};

// A repeated field fails even when both values agree. 'h' and 'H' share the hour, so a pattern
// with both cannot be parsed.
void Set(Reader& reader, int& field, int value) {
    if (field >= 0) reader.Fail(); // the same field twice
    field = value;
}

// 49 becomes 2049 and 50 becomes 1950.
int TwoDigitYear(int year) { return year < 50 ? 2000 + year : 1900 + year; }

DateTime Parse(std::string_view text, std::string_view format, const Culture& culture) {
    const std::string pattern = ExpandStandard(format, culture);
    Reader reader(text, format);
    Fields f;
    for (const Token& t : Tokenize(pattern)) {
        switch (t.field) {
        case 0: reader.Expect(t.literal); break;
        case ':': reader.Expect(culture.timeSeparator); break;
        case '/': reader.Expect(culture.dateSeparator); break;
        case 'y':
            // "y" takes one or two digits and "yy" exactly two, both completed to a century; "yyy"
            // takes three or four and "yyyy" exactly four, read as they are.
            if (t.count <= 2) Set(reader, f.year, TwoDigitYear(reader.Digits(t.count, 2)));
            else Set(reader, f.year, reader.Digits(t.count, std::max(t.count, 4)));
            break;
        case 'M':
            if (t.count <= 2) Set(reader, f.month, reader.Digits(t.count, 2));
            else
                Set(reader, f.month,
                    1 + reader.Name(t.count == 3 ? culture.abbreviatedMonthNames : culture.monthNames));
            break;
        case 'd':
            // A day name does not choose the date; it is only compared with the finished date at
            // the end.
            if (t.count <= 2) Set(reader, f.day, reader.Digits(t.count, 2));
            else Set(reader, f.dayOfWeek, reader.Name(t.count == 3 ? culture.abbreviatedDayNames : culture.dayNames));
            break;
        case 'h':
        case 'H': {
            const int hour = reader.Digits(std::min(t.count, 2), 2);
            Set(reader, f.hour, hour);
            f.twelveHour = t.field == 'h';
            // A 12-hour clock has no 0 and no 13, though two digits could spell them.
            if (f.twelveHour && (hour < 1 || hour > 12)) reader.Fail();
            break;
        }
        case 'm': Set(reader, f.minute, reader.Digits(std::min(t.count, 2), 2)); break;
        case 's': Set(reader, f.second, reader.Digits(std::min(t.count, 2), 2)); break;
        case 'f':
        case 'F': {
            if (f.fraction >= 0) reader.Fail();
            int64_t value = 0;
            int digits = 0;
            for (; digits < t.count; ++digits) {
                const int digit = reader.TakeDigit();
                if (digit < 0) {
                    if (t.field == 'f') reader.Fail(); // 'f' wants every digit, 'F' stops where they do
                    break;
                }
                value = value * 10 + digit;
            }
            // Scales the digits read to ticks: "25" becomes 2500000, a quarter of a second.
            for (int i = digits; i < 7; ++i) value *= 10;
            f.fraction = value;
            break;
        }
        case 't': {
            // In a culture without designators the field consumes nothing, matching ToString,
            // which writes nothing for it.
            if (culture.amDesignator.empty() && culture.pmDesignator.empty()) break;
            const std::string am = t.count == 1 ? culture.amDesignator.substr(0, 1) : culture.amDesignator;
            const std::string pm = t.count == 1 ? culture.pmDesignator.substr(0, 1) : culture.pmDesignator;
            if (reader.TakeIgnoringCase(am)) Set(reader, f.afternoon, 0);
            else if (reader.TakeIgnoringCase(pm)) Set(reader, f.afternoon, 1);
            else reader.Fail();
            break;
        }
        default: reader.Fail();
        }
    }
    // Leftover text is an error: the format must account for the whole string.
    if (!reader.Done()) reader.Fail();

    // Missing parts take the earliest value, so "14:30" read as hours and minutes is 14:30 on
    // 0001-01-01.
    const int year = f.year < 0 ? 1 : f.year;
    const int month = f.month < 0 ? 1 : f.month;
    const int day = f.day < 0 ? 1 : f.day;
    int hour = f.hour < 0 ? 0 : f.hour;
    // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15; with no designator the hour counts as
    // morning. On a 24-hour clock a designator may only confirm the hour, so "14 AM" fails.
    if (f.twelveHour) hour = hour % 12 + (f.afternoon == 1 ? 12 : 0);
    else if (f.afternoon >= 0 && (hour >= 12) != (f.afternoon == 1)) reader.Fail();
    const int minute = f.minute < 0 ? 0 : f.minute;
    const int second = f.second < 0 ? 0 : f.second;
    // Checked here although the constructor checks too, because its std::out_of_range would get
    // past TryParseExact. The month is tested before DaysInMonth, which throws for a bad one.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
        reader.Fail();
    const DateTime result =
        DateTime(year, month, day, hour, minute, second) + TimeSpan(f.fraction < 0 ? 0 : f.fraction);
    // 5 March 2024 was a Tuesday, so the same date given with Monday fails.
    if (f.dayOfWeek >= 0 && static_cast<int>(result.GetDayOfWeek()) != f.dayOfWeek) reader.Fail();
    return result;
}

} // namespace

DateTime::DateTime(int64_t ticks) : _ticks(ticks) {
    if (ticks < 0 || ticks > MAX_TICKS) throw std::out_of_range("Ticks outside the calendar: " + std::to_string(ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The order counts: DaysInMonth is reached only with a month from 1 to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw std::out_of_range("Not a date and time: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second) + "." + std::to_string(millisecond));
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
             minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
             millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::UtcNow() { return DateTime(Engine::Current().Clock().UtcNowTicks()); }

DateTime DateTime::Now() {
    // Moves the tick count itself: an offset of 120 minutes turns 10:00 into 12:00. The cast makes
    // the product 64-bit.
    return UtcNow() + TimeSpan(static_cast<int64_t>(Device::Info().utcOffsetMinutes) * TimeSpan::TICKS_PER_MINUTE);
}

// 2024 and 2000 are leap years; 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("No month " + std::to_string(month));
    const int* table = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return table[month] - table[month - 1];
}

// Each of these getters repeats the whole conversion, which is why ToString converts once and
// keeps the result.
int DateTime::Year() const { return ToCivil(_ticks).year; }
int DateTime::Month() const { return ToCivil(_ticks).month; }
int DateTime::Day() const { return ToCivil(_ticks).day; }
int DateTime::DayOfYear() const { return ToCivil(_ticks).dayOfYear; }

// Day 0 gives (0 + 1) % 7 = 1, so the enumeration must have Sunday as 0 and Monday as 1, the order
// of the culture's day names.
engine::DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

DateTime DateTime::operator+(TimeSpan span) const {
    int64_t ticks = 0;
    // The overflow test comes first, since a wrapped sum could land back inside the valid range.
    if (__builtin_add_overflow(_ticks, span.Ticks(), &ticks) || ticks < 0 || ticks > MAX_TICKS)
        throw std::out_of_range("The date and time would leave the calendar");
    return DateTime(ticks);
}

DateTime DateTime::operator-(TimeSpan span) const { return *this + (-span); }

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    const std::string pattern = ExpandStandard(format, culture);
    const CivilDate date = ToCivil(_ticks);
    const int hour = Hour();
    std::string out;
    for (const Token& t : Tokenize(pattern)) {
        const int n = t.count;
        switch (t.field) {
        case 0: out += t.literal; break;
        case ':': out += culture.timeSeparator; break;
        case '/': out += culture.dateSeparator; break;
        case 'y':
            // For 2005, "y" writes 5, "yy" writes 05 and "yyyy" writes 2005.
            if (n == 1) out += std::to_string(date.year % 100);
            else if (n == 2) out += Padded(date.year % 100, 2);
            else out += Padded(date.year, n);
            break;
        case 'M':
            if (n <= 2) out += Padded(date.month, n);
            else out += (n == 3 ? culture.abbreviatedMonthNames : culture.monthNames)[date.month - 1];
            break;
        case 'd':
            if (n <= 2) out += Padded(date.day, n);
            else out += (n == 3 ? culture.abbreviatedDayNames : culture.dayNames)[static_cast<int>(GetDayOfWeek())];
            break;
        // Hours 0 and 12 are both written 12, and 13 is written 1.
        case 'h': out += Padded(hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2)); break;
        case 'H': out += Padded(hour, std::min(n, 2)); break;
        case 'm': out += Padded(Minute(), std::min(n, 2)); break;
        case 's': out += Padded(Second(), std::min(n, 2)); break;
        case 'f':
        case 'F': {
            // Pads to seven digits before cutting, so leading zeros survive, and the cut truncates
            // instead of rounding: 456789 ticks are "0456789", which "fff" writes as 045.
            std::string digits = Padded(_ticks % TimeSpan::TICKS_PER_SECOND, 7).substr(0, n);
            if (t.field == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // With no digits left the point before them goes too: "ss.FFF" writes 5.25 seconds
                // as 05.25 and 5 seconds as 05.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            break;
        }
        case 't': {
            const std::string& designator = hour < 12 ? culture.amDesignator : culture.pmDesignator;
            out += n == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        default: break;
        }
    }
    return out;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const Culture& culture) {
    return Parse(text, format, culture);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const Culture& culture) {
    // An invalid format also throws FormatError, so it too comes back as an empty result, not told
    // apart from text that does not match.
    try {
        return Parse(text, format, culture);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace engine
