/*
 * Writes numbers as text for a culture, from either a standard format (a letter with an optional
 * precision) or a custom pattern. Floating values enter through FormatFloating and integers
 * through FormatInteger; both turn the number into DecimalDigits and pick a writer by the format.
 * Rounding comes before writing: General, Fixed, Scientific and Render only lay out the digits
 * they get and cut or pad without rounding. Custom patterns are split into sections, measured by
 * Analyse and then walked a second time by Render, so those two must read quotes, escapes and
 * placeholders alike.
 */
#include "engine/text/NumberFormat.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "engine/text/DecimalDigits.h"

namespace engine {
namespace {

// Significant digits kept by custom patterns and by G without a precision. They hide binary noise:
// 0.1f widened to double is 0.10000000149..., which seven digits bring back to 0.1.
constexpr int SINGLE_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

enum class Kind { Integer, Single, Double };

struct Standard {
    char letter;
    int precision; // -1 when none is given
};

// A standard format is one letter and at most nine digits; anything else is a custom pattern.
bool ParseStandard(std::string_view format, Standard& out) {
    // Returning false sends the format to the custom pattern code. A lone letter that no writer
    // knows still counts as standard here and ends in BadFormat.
    if (format.empty()) {
        out = {'G', -1};
        return true;
    }
    // Nine digits at most keep the precision within an int.
    if (!std::isalpha(static_cast<unsigned char>(format[0])) || format.size() > 10) return false;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return false;
        // The start value -1 tells "F" from "F0": the first digit replaces it, later ones shift
        // it, so "F12" goes -1, 1, 12.
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    out = {format[0], precision};
    return true;
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatError("Format specifier '" + std::string(format) + "' was invalid.");
}

std::string Sign(const DecimalDigits& d, const Culture& culture) {
    // Tested on the rounded digits, so -0.001 with F2 comes out as "0.00" without a sign.
    return d.negative && !d.IsZero() ? culture.negativeSign : std::string();
}

char DigitAt(const DecimalDigits& d, int index) {
    // Places on both sides of the stored digits read as zero. This restores stripped trailing
    // zeros (1200 is stored as 12 with scale 4) and the zeros between the point and the first
    // digit of a small number.
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// The integer part's digits ("" below one).
std::string IntegerDigits(const DecimalDigits& d) {
    std::string out;
    for (int i = 0; i < d.scale; ++i) out.push_back(DigitAt(d, i));
    return out;
}

std::string FractionDigits(const DecimalDigits& d, int count) {
    std::string out;
    // For 0.05, stored as 5 with scale -1, three places read indexes -1, 0 and 1 and give "050".
    for (int i = 0; i < count; ++i) out.push_back(DigitAt(d, d.scale + i));
    return out;
}

std::string Grouped(const std::string& digits, const Culture& culture) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        out.push_back(digits[i]);
        // Groups are counted from the right. In 1234567 the digits 1 and 4 have six and three
        // digits after them, so a separator follows each: "1,234,567".
        const size_t left = digits.size() - 1 - i;
        if (left > 0 && left % 3 == 0) out += culture.groupSeparator;
    }
    return out;
}

std::string Exponent(int exponent, char letter, int minDigits, bool plusSign, const Culture& culture) {
    std::string out(1, letter);
    if (exponent < 0) out += culture.negativeSign;
    else if (plusSign) out += culture.positiveSign;
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return out + digits;
}

std::string General(const DecimalDigits& d, int maxDigits, char exponentLetter, const Culture& culture) {
    if (d.IsZero()) return "0";
    std::string out = Sign(d, culture);
    const int count = static_cast<int>(d.digits.size());
    // Exponent form is used when the integer part needs more places than allowed or more than
    // three zeros follow the point: 0.0001 has scale -3 and stays plain, 0.00001 has scale -4 and
    // becomes "1E-05".
    if (d.scale > maxDigits || d.scale < -3) {
        out.push_back(d.digits[0]);
        if (count > 1) out += culture.decimalSeparator + d.digits.substr(1);
        return out + Exponent(d.scale - 1, exponentLetter, 2, true, culture);
    }
    if (d.scale <= 0) return out + "0" + culture.decimalSeparator + std::string(-d.scale, '0') + d.digits;
    out += IntegerDigits(d);
    if (count > d.scale) out += culture.decimalSeparator + d.digits.substr(d.scale);
    return out;
}

std::string Fixed(const DecimalDigits& d, int decimals, bool grouped, const Culture& culture) {
    // The caller must already have rounded to the same number of decimals, because FractionDigits
    // simply stops after them.
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    std::string out = Sign(d, culture) + (grouped ? Grouped(integer, culture) : integer);
    if (decimals > 0) out += culture.decimalSeparator + FractionDigits(d, decimals);
    return out;
}

std::string Scientific(const DecimalDigits& d, int decimals, char letter, const Culture& culture) {
    std::string out = Sign(d, culture);
    out.push_back(DigitAt(d, 0));
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(d, i));
    }
    // The scale counts from 0.d1, while the text has one digit before the point, hence the - 1.
    // 12345 rounded to three digits has scale 5 and gives "1.23E+004". Zero has scale 0 and would
    // otherwise show an exponent of -1.
    return out + Exponent(d.IsZero() ? 0 : d.scale - 1, letter, 3, true, culture);
}

// ---- custom patterns ----

std::vector<std::string_view> SplitSections(std::string_view pattern) {
    // The sections are views into the pattern, which must outlive them. Semicolons in quotes or
    // after a backslash do not split, and after two splits any further ones stay in the third
    // section as plain characters.
    std::vector<std::string_view> sections;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

struct Layout {
    int integerPlaces = 0; // '0' and '#' before the point
    int decimalPlaces = 0; // '0' and '#' after it
    // Counted from the first '0' to the last placeholder before the point, so a '#' after a '0'
    // also forces a digit: "#,##0" needs one digit, "0#" two.
    int minIntegerDigits = 0;
    // The place of the last '0' after the point; a '#' before it is forced too.
    int minDecimalDigits = 0;
    bool grouping = false;
    int scaleShift = 0; // powers of ten: '%' adds 2, a scaling ',' takes 3
};

Layout Analyse(std::string_view section) {
    Layout layout;
    int firstZero = -1;
    bool point = false;
    // A comma's meaning depends on what follows it, so the last run is remembered until the next
    // placeholder or the end. In "#,##0," the first comma has digits after it and turns on
    // grouping, while the last one divides by a thousand: 1234567 becomes "1,235".
    int commaAt = -1; // integer places before the last run of commas
    int commaRun = 0;
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        switch (c) {
        case '\\': ++i; break;
        case '\'':
        case '"': quote = c; break;
        case '0':
        case '#':
            if (point) {
                ++layout.decimalPlaces;
                if (c == '0') layout.minDecimalDigits = layout.decimalPlaces;
            } else {
                if (c == '0' && firstZero < 0) firstZero = layout.integerPlaces;
                ++layout.integerPlaces;
            }
            break;
        case '.': point = true; break;
        case ',':
            if (layout.integerPlaces > 0 && !point) {
                if (commaAt >= 0) {
                    if (commaAt == layout.integerPlaces) {
                        ++commaRun;
                        break;
                    }
                    layout.grouping = true;
                }
                commaAt = layout.integerPlaces;
                commaRun = 1;
            }
            break;
        case '%': layout.scaleShift += 2; break;
        case 'E':
        case 'e': {
            size_t j = i + 1;
            if (j < section.size() && (section[j] == '+' || section[j] == '-')) ++j;
            // Only an E followed by a zero, with or without a sign between, is an exponent;
            // otherwise the letter is plain text.
            if (j < section.size() && section[j] == '0')
                throw FormatError("Exponent patterns are not supported: '" + std::string(section) + "'");
            break;
        }
        default: break;
        }
    }
    if (quote) throw FormatError("Unclosed quote in format '" + std::string(section) + "'");
    if (commaAt >= 0) {
        // No integer placeholder came after the last run, so each of its commas divides by a
        // thousand: "0,," shifts by -6.
        if (commaAt == layout.integerPlaces) layout.scaleShift -= 3 * commaRun;
        else layout.grouping = true;
    }
    if (firstZero >= 0) layout.minIntegerDigits = layout.integerPlaces - firstZero;
    return layout;
}

void ApplyLayoutRounding(DecimalDigits& d, const Layout& layout) {
    // The shift must come before rounding, as the decimals belong to the scaled number: 0.256 with
    // "0%" becomes 25.6 and then 26. Zero keeps its scale of 0.
    if (!d.IsZero()) d.scale += layout.scaleShift;
    d.RoundToDecimals(layout.decimalPlaces);
}

std::string Render(std::string_view section, const Layout& layout, const DecimalDigits& d, bool showSign,
                   const Culture& culture) {
    std::string integer = IntegerDigits(d);
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits)
        integer.insert(0, layout.minIntegerDigits - integer.size(), '0');
    const std::string fraction = FractionDigits(d, layout.decimalPlaces);
    // Forced decimals are always shown, optional ones only up to the last nonzero digit: 1.25 with
    // "0.0##" has the fraction "250" and shows two places.
    int shownDecimals = layout.minDecimalDigits;
    for (int i = static_cast<int>(fraction.size()) - 1; i >= shownDecimals; --i)
        if (fraction[i] != '0') {
            shownDecimals = i + 1;
            break;
        }

    std::string out = showSign && d.negative && !d.IsZero() ? culture.negativeSign : std::string();
    const int length = static_cast<int>(integer.size());
    // Each placeholder maps to the digit at its place plus this offset. For 12345 with "0-00" the
    // offset is 2, so the first placeholder writes "123" and the others 4 and 5, giving "123-45".
    // With fewer digits than places it is negative, and the leading placeholders write nothing.
    const int offset = length - layout.integerPlaces; // digits beyond the placeholders go to the first one
    auto emitDigit = [&](int index) {
        out.push_back(integer[index]);
        const int left = length - 1 - index;
        // The same rule as in Grouped, applied digit by digit because literals may stand between
        // the placeholders.
        if (layout.grouping && left > 0 && left % 3 == 0) out += culture.groupSeparator;
    };
    auto emitIntegerDigits = [&](int from, int to) {
        for (int k = std::max(from, 0); k < to && k < length; ++k) emitDigit(k);
    };

    int integerPlace = 0;
    int decimalPlace = 0;
    bool point = false;
    char quote = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote) quote = 0;
            else out.push_back(c);
            continue;
        }
        switch (c) {
        case '\\':
            if (++i < section.size()) out.push_back(section[i]);
            break;
        case '\'':
        case '"': quote = c; break;
        case '0':
        case '#':
            if (point) {
                if (decimalPlace < shownDecimals) out.push_back(fraction[decimalPlace]);
                ++decimalPlace;
            } else {
                const int index = integerPlace + offset;
                emitIntegerDigits(integerPlace == 0 ? 0 : index, index + 1);
                ++integerPlace;
            }
            break;
        case '.':
            if (point) {
                out.push_back(c);
                break;
            }
            point = true;
            // With no placeholder before the point the integer digits would be lost, so they are
            // written here: 12.5 with ".00" gives "12.50".
            if (layout.integerPlaces == 0) emitIntegerDigits(0, length);
            // The separator goes away together with the decimals, so 3 with "0.##" is "3" and not
            // "3.".
            if (shownDecimals > 0) out += culture.decimalSeparator;
            break;
        // Commas were already turned into grouping or scaling by Analyse and leave no mark of
        // their own.
        case ',': break;
        case '%': out += culture.percentSymbol; break;
        default: out.push_back(c); break;
        }
    }
    return out;
}

std::string Custom(std::string_view pattern, const DecimalDigits& value, const Culture& culture) {
    const auto sections = SplitSections(pattern);
    // A negative value takes the second section, written without its sign; a value that is zero
    // once rounded takes the third, or else the first.
    const bool second = value.negative && !value.IsZero() && sections.size() > 1 && !sections[1].empty();
    std::string_view section = second ? sections[1] : sections[0];
    Layout layout = Analyse(section);
    DecimalDigits d = value;
    ApplyLayoutRounding(d, layout);
    if (d.IsZero()) {
        const std::string_view zero = sections.size() > 2 && !sections[2].empty() ? sections[2] : sections[0];
        // All sections point into one pattern, so comparing addresses tells whether another one
        // was chosen and needs its own layout.
        if (zero.data() != section.data()) {
            section = zero;
            layout = Analyse(section);
        }
        return Render(section, layout, DecimalDigits{}, false, culture);
    }
    // An empty second section was passed over above, so a negative value then uses the first one
    // and keeps its sign.
    return Render(section, layout, d, !second, culture);
}

std::string FormatFloating(double value, Kind kind, std::string_view format, const Culture& culture) {
    // These have no decimal digits and must leave before DecimalDigits::Exact, which needs a
    // finite value.
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    const int defaultDigits = kind == Kind::Single ? SINGLE_DIGITS : DOUBLE_DIGITS;
    Standard standard;
    if (!ParseStandard(format, standard)) {
        DecimalDigits d = DecimalDigits::Exact(value);
        // Custom patterns round twice, first to the type's digits and then to the pattern's
        // decimals. The double 1.005 is really 1.00499999999999989..., so "0.00" gives "1.01",
        // while F2 below rounds the exact digits once and gives "1.00".
        d.RoundToSignificant(defaultDigits);
        return Custom(format, d, culture);
    }
    const int p = standard.precision;
    switch (standard.letter) {
    case 'G':
    case 'g': {
        // A precision of 0 counts as none, so "G0" is the same as "G".
        const int digits = p > 0 ? p : defaultDigits;
        DecimalDigits d = DecimalDigits::Exact(value);
        d.RoundToSignificant(digits);
        return General(d, digits, standard.letter == 'G' ? 'E' : 'e', culture);
    }
    case 'R':
    case 'r': {
        const DecimalDigits d =
            kind == Kind::Single ? DecimalDigits::Shortest(static_cast<float>(value)) : DecimalDigits::Shortest(value);
        // The limit grows with the digit count, so a whole number of 16 digits is still written
        // plainly instead of with an exponent.
        return General(d, std::max(defaultDigits, static_cast<int>(d.digits.size())), 'E', culture);
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        const int decimals = p >= 0 ? p : culture.numberDecimalDigits;
        DecimalDigits d = DecimalDigits::Exact(value);
        d.RoundToDecimals(decimals);
        return Fixed(d, decimals, standard.letter == 'N' || standard.letter == 'n', culture);
    }
    case 'E':
    case 'e': {
        const int decimals = p >= 0 ? p : 6;
        DecimalDigits d = DecimalDigits::Exact(value);
        // One more than the decimals, for the digit before the point.
        d.RoundToSignificant(decimals + 1);
        return Scientific(d, decimals, standard.letter, culture);
    }
    default: BadFormat(format);
    }
}

} // namespace

std::string ToString(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, Kind::Double, format, culture);
}

std::string ToString(float value, std::string_view format, const Culture& culture) {
    // Widening to double is exact. The kind carries the original width, which sets the default
    // digits and lets R go back to float for its shortest form.
    return FormatFloating(value, Kind::Single, format, culture);
}

std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view format, const Culture& culture) {
    // With the sign kept apart, the magnitude of the lowest int64_t also fits. No cut to 15 digits
    // is made here, so custom patterns see every digit of a large integer.
    DecimalDigits d = DecimalDigits::FromInteger(negative, magnitude);
    Standard standard;
    if (!ParseStandard(format, standard)) return Custom(format, d, culture);
    const int p = standard.precision;
    switch (standard.letter) {
    case 'G':
    case 'g':
    case 'R':
    case 'r':
        if (p > 0) {
            d.RoundToSignificant(p);
            return General(d, p, standard.letter == 'g' ? 'e' : 'E', culture);
        }
        // A uint64_t has at most 20 digits, so this never switches to exponent form.
        return General(d, 20, 'E', culture);
    case 'D':
    case 'd': {
        // Taken from the magnitude, because d has lost its trailing zeros. The precision pads the
        // digits without counting the sign: -42 with D5 is "-00042".
        std::string digits = magnitude == 0 ? "0" : std::to_string(magnitude);
        if (static_cast<int>(digits.size()) < p) digits.insert(0, p - digits.size(), '0');
        return Sign(d, culture) + digits;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        // An integer has no fraction digits, so no rounding is needed first and the decimals are
        // all zeros.
        return Fixed(d, p >= 0 ? p : culture.numberDecimalDigits, standard.letter == 'N' || standard.letter == 'n',
                     culture);
    case 'E':
    case 'e': {
        const int decimals = p >= 0 ? p : 6;
        d.RoundToSignificant(decimals + 1);
        return Scientific(d, decimals, standard.letter, culture);
    }
    default: BadFormat(format);
    }
}

std::string ToString(bool value) { return value ? "True" : "False"; }

} // namespace engine
