/*
 * Builds durations from parts or floating-point counts, adds and subtracts them with overflow
 * checks, and writes them as text. The only state is one signed tick count. Custom formats the
 * magnitude of that count by a pattern; ToString assembles the standard formats from several
 * Custom calls and adds the sign itself, while other patterns go straight to Custom and therefore
 * lose it.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/text/FormatError.h"

namespace engine {
namespace {

TimeSpan FromScaled(double value, double ticksPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("A time span cannot be NaN");
    const double ticks = std::nearbyint(value * ticksPerUnit);
    // 2^63 is exact in a double but the largest int64_t is not, hence the exclusive upper bound.
    // Infinity fails this test and throws as too long.
    if (!(ticks >= -9223372036854775808.0 && ticks < 9223372036854775808.0))
        throw std::overflow_error("The time span is too long");
    return TimeSpan(static_cast<int64_t>(ticks));
}

int64_t Checked(int64_t a, int64_t b) {
    int64_t sum = 0;
    // The builtin reports the overflow instead of performing a signed addition whose overflow
    // would be undefined.
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("The time span is too long");
    return sum;
}

// The width is a minimum, so 123 at width 2 stays "123". The value must not be negative, or the
// zeros would go in front of its minus sign.
std::string Padded(int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// The first `count` digits of the 7-digit fraction; without trailing zeros when trimmed.
std::string Fraction(int64_t fractionTicks, int count, bool trim) {
    // Padding to 7 digits first puts each digit in its place: 500000 ticks (0.05 s) become
    // "0500000", and a count of 2 gives "05". Digits past the count are cut, not rounded.
    std::string digits = Padded(fractionTicks, 7).substr(0, count);
    if (trim)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

std::string Custom(std::string_view pattern, int64_t ticks) {
    // Unsigned negation also handles the smallest int64_t, whose magnitude does not fit the signed
    // type.
    const uint64_t magnitude = ticks < 0 ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const auto days = static_cast<int64_t>(magnitude / TimeSpan::TICKS_PER_DAY);
    const auto hours = static_cast<int64_t>(magnitude / TimeSpan::TICKS_PER_HOUR % 24);
    const auto minutes = static_cast<int64_t>(magnitude / TimeSpan::TICKS_PER_MINUTE % 60);
    const auto seconds = static_cast<int64_t>(magnitude / TimeSpan::TICKS_PER_SECOND % 60);
    const auto fraction = static_cast<int64_t>(magnitude % TimeSpan::TICKS_PER_SECOND);
    auto bad = [&]() -> FormatError {
        return FormatError("Input string was not in a correct format: time span pattern '" + std::string(pattern) +
                           "'");
    };

    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A run of one character forms a single field. Cases that consume a different length
        // overwrite run, which is also the step to the next field.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
        case 'd':
            if (run > 8) throw bad();
            out += Padded(days, static_cast<int>(run));
            break;
        case 'h':
        case 'm':
        case 's':
            if (run > 2) throw bad();
            out += Padded(c == 'h' ? hours : c == 'm' ? minutes : seconds, static_cast<int>(run));
            break;
        case 'f':
        case 'F':
            if (run > 7) throw bad();
            out += Fraction(fraction, static_cast<int>(run), c == 'F');
            break;
        case '%':
            // '%' writes nothing and the next character starts a field of its own. It lets a
            // one-letter pattern such as "%d" reach this function, since ToString treats a lone
            // letter as a standard format.
            if (i + 1 >= pattern.size() || pattern[i + 1] == '%') throw bad();
            run = 1;
            break;
        case '\\':
            if (i + 1 >= pattern.size()) throw bad();
            out.push_back(pattern[i + 1]);
            // Exactly one character is escaped, even when the run counted several backslashes.
            run = 2;
            break;
        case '\'':
        case '"': {
            // The literal ends at the same kind of quote that opened it, so the other kind may
            // appear inside. Two adjacent quotes are an empty literal.
            const size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos) throw bad();
            out.append(pattern.substr(i + 1, end - i - 1));
            run = end - i + 1;
            break;
        }
        default: throw bad();
        }
        i += run;
    }
    return out;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// The tick constants are 64-bit, so each product is computed in 64 bits and not in int. Parts may
// exceed their usual range and carry over: 90 minutes become 1 hour 30 minutes.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : _ticks(days * TICKS_PER_DAY + hours * TICKS_PER_HOUR + minutes * TICKS_PER_MINUTE + seconds * TICKS_PER_SECOND +
             milliseconds * TICKS_PER_MILLISECOND) {}

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromScaled(value, TICKS_PER_MILLISECOND); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromScaled(value, TICKS_PER_SECOND); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromScaled(value, TICKS_PER_MINUTE); }
TimeSpan TimeSpan::FromHours(double value) { return FromScaled(value, TICKS_PER_HOUR); }
TimeSpan TimeSpan::FromDays(double value) { return FromScaled(value, TICKS_PER_DAY); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(Checked(_ticks, other._ticks)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    // The smallest value has no negation, so subtracting it is refused whatever the left side is.
    if (other._ticks == std::numeric_limits<int64_t>::min()) throw std::overflow_error("The time span is too long");
    return TimeSpan(Checked(_ticks, -other._ticks));
}

TimeSpan TimeSpan::operator-() const {
    if (_ticks == std::numeric_limits<int64_t>::min()) throw std::overflow_error("The time span is too long");
    return TimeSpan(-_ticks);
}

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    // Custom drops the sign, so it is taken from the ticks here and put in front once.
    const std::string sign = _ticks < 0 ? "-" : "";
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        // Days and fraction are left out when zero: -90 s gives "-00:01:30", and a day more than
        // 90 s gives "1.00:01:30". This form ignores the culture.
        const std::string days = Custom("%d", _ticks);
        std::string fraction = Custom("fffffff", _ticks);
        return sign + (days == "0" ? "" : days + ".") + Custom("hh\\:mm\\:ss", _ticks) +
               (fraction == "0000000" ? "" : "." + fraction);
    }
    // The short form has an unpadded hour and a trimmed fraction, which is empty for whole
    // seconds: 90.5 s gives "0:01:30.5" with ':' and '.' as the separators.
    if (format == "g") {
        const std::string days = Custom("%d", _ticks);
        const std::string fraction = Custom("FFFFFFF", _ticks);
        return sign + (days == "0" ? "" : days + ":") + Custom("%h", _ticks) + culture.timeSeparator +
               Custom("mm", _ticks) + culture.timeSeparator + Custom("ss", _ticks) +
               (fraction.empty() ? "" : culture.decimalSeparator + fraction);
    }
    // The long form keeps every part even when zero: 90.5 s gives "0:00:01:30.5000000" with the
    // same separators.
    if (format == "G")
        return sign + Custom("%d", _ticks) + culture.timeSeparator + Custom("hh", _ticks) + culture.timeSeparator +
               Custom("mm", _ticks) + culture.timeSeparator + Custom("ss", _ticks) + culture.decimalSeparator +
               Custom("fffffff", _ticks);
    // Any other single character is refused before it can be taken for a pattern: "d" throws,
    // while "%d" writes the days.
    if (format.size() == 1)
        throw FormatError("Input string was not in a correct format: '" + std::string(format) + "'");
    return Custom(format, _ticks);
}

} // namespace engine
