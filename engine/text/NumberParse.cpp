/*
 * Turns text into integers and floating-point numbers by way of one shared decimal form. Read
 * strips what the style flags permit around the digits and yields a sign, the significant digits
 * without zeros at either end, and a scale that places the decimal point. ToInteger and ToFloating
 * convert that form to the target type, and the public functions choose the type and, for
 * integers, the limits. Text that is malformed or out of range gives an empty optional, not an
 * exception.
 */
#include "engine/text/NumberParse.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "engine/text/DecimalDigits.h"

namespace engine {
namespace {

bool Has(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Consumes the token only when the text starts with it. An empty token never matches: starts_with
// would accept it, and an empty group separator would keep Read's digit loop running without
// consuming anything.
bool Take(std::string_view& text, std::string_view token) {
    if (token.empty() || !text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
}

void TrimWhite(std::string_view& text, bool leading, bool trailing) {
    while (leading && !text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (trailing && !text.empty() && IsWhite(text.back())) text.remove_suffix(1);
}

// Reads the number's text into its digits; nothing when the text is not of the style.
std::optional<DecimalDigits> Read(std::string_view text, NumberStyles styles, const Culture& culture) {
    TrimWhite(text, Has(styles, NumberStyles::ALLOW_LEADING_WHITE), Has(styles, NumberStyles::ALLOW_TRAILING_WHITE));
    bool negative = false;
    bool signed_ = false;
    bool parentheses = false;
    bool currency = false;
    // Prefixes may come in either order but once each, so the loop repeats until a pass takes
    // nothing: with "$" as the symbol, both "-$5" and "$-5" are read. An opening parenthesis
    // counts as the sign, which rules out "(-5)" and "-(5)".
    for (bool progress = true; progress;) {
        progress = false;
        if (!signed_ && Has(styles, NumberStyles::ALLOW_LEADING_SIGN)) {
            if (Take(text, culture.negativeSign)) negative = signed_ = progress = true;
            else if (Take(text, culture.positiveSign)) signed_ = progress = true;
        }
        if (!parentheses && !signed_ && Has(styles, NumberStyles::ALLOW_PARENTHESES) && Take(text, "("))
            negative = parentheses = signed_ = progress = true;
        if (!currency && Has(styles, NumberStyles::ALLOW_CURRENCY_SYMBOL) && Take(text, culture.currencySymbol))
            currency = progress = true;
    }

    DecimalDigits d;
    int integerDigits = 0;
    int leadingFractionZeros = 0;
    bool anyDigit = false;
    bool point = false;
    // Group separators are skipped anywhere between the first digit and the point without checking
    // group sizes, so "1,2,3" reads as 123 when ',' is the separator.
    while (!text.empty()) {
        const char c = text.front();
        if (std::isdigit(static_cast<unsigned char>(c))) {
            anyDigit = true;
            // Leading zeros are not stored, but those after the point are counted because they
            // lower the scale.
            if (d.digits.empty() && c == '0') {
                if (point) ++leadingFractionZeros;
            } else {
                d.digits.push_back(c);
                if (!point) ++integerDigits;
            }
            text.remove_prefix(1);
        } else if (!point && Has(styles, NumberStyles::ALLOW_DECIMAL_POINT) && Take(text, culture.decimalSeparator)) {
            point = true;
        } else if (!point && anyDigit && Has(styles, NumberStyles::ALLOW_THOUSANDS) &&
                   Take(text, culture.groupSeparator)) {
        } else {
            break;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." does not.
    if (!anyDigit) return std::nullopt;

    long exponent = 0;
    if (Has(styles, NumberStyles::ALLOW_EXPONENT) && !text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        bool negativeExponent = false;
        if (Take(text, culture.negativeSign)) negativeExponent = true;
        else Take(text, culture.positiveSign);
        // Once the 'e' is consumed a digit must follow, so "5e" and "5e+" are rejected as a whole.
        if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
        while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
            // Accumulation stops at six digits, which keeps the exponent from overflowing; further
            // digits are still consumed so that they do not count as leftover text.
            if (exponent < 100000) exponent = exponent * 10 + (text.front() - '0');
            text.remove_prefix(1);
        }
        if (negativeExponent) exponent = -exponent;
    }

    // Suffixes are tried once each and in this order: sign, closing parenthesis, currency symbol.
    // With "$" as the symbol, "5-$" is read and "5$-" is not.
    if (!signed_ && Has(styles, NumberStyles::ALLOW_TRAILING_SIGN)) {
        if (Take(text, culture.negativeSign)) negative = signed_ = true;
        else if (Take(text, culture.positiveSign)) signed_ = true;
    }
    if (parentheses && !Take(text, ")")) return std::nullopt;
    if (!currency && Has(styles, NumberStyles::ALLOW_CURRENCY_SYMBOL)) Take(text, culture.currencySymbol);
    if (!text.empty()) return std::nullopt;

    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.negative = negative;
    // The value is 0.digits times 10^scale. "120.5" gives "1205" with scale 3, "0.0125" gives
    // "125" with scale -1, and "500" gives "5" with scale 3, since integerDigits still counts the
    // zeros dropped from the end. Zero has scale 0 but keeps its sign.
    d.scale =
        d.digits.empty() ? 0 : (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + static_cast<int>(exponent);
    return d;
}

std::optional<int64_t> ToInteger(const std::optional<DecimalDigits>& d, int64_t min, int64_t max) {
    if (!d) return std::nullopt;
    if (d->IsZero()) return 0;
    // Digits past the point are never zeros (none are kept at the end): a fraction.
    if (d->scale < static_cast<int>(d->digits.size()) || d->scale > 19) return std::nullopt;
    uint64_t magnitude = 0;
    // Positions beyond the stored digits are the dropped zeros: "5" with scale 3 is built up as 5,
    // 50, 500.
    for (int i = 0; i < d->scale; ++i) {
        const uint64_t digit = i < static_cast<int>(d->digits.size()) ? d->digits[i] - '0' : 0;
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // The limit is a magnitude, one larger on the negative side (2147483648 against 2147483647 for
    // 32 bits). Unsigned negation is used because the smallest int64_t has no positive
    // counterpart.
    const uint64_t limit = d->negative ? uint64_t{0} - static_cast<uint64_t>(min) : static_cast<uint64_t>(max);
    if (magnitude > limit) return std::nullopt;
    return d->negative ? static_cast<int64_t>(uint64_t{0} - magnitude) : static_cast<int64_t>(magnitude);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class T>
std::optional<T> ToFloating(std::string_view text, NumberStyles styles, const Culture& culture) {
    std::string_view trimmed = text;
    TrimWhite(trimmed, Has(styles, NumberStyles::ALLOW_LEADING_WHITE), Has(styles, NumberStyles::ALLOW_TRAILING_WHITE));
    // The symbols are compared before any digits are read, and of the style flags only the white
    // space ones affect them.
    if (EqualsIgnoringCase(trimmed, culture.nanSymbol)) return std::numeric_limits<T>::quiet_NaN();
    if (EqualsIgnoringCase(trimmed, culture.positiveInfinitySymbol)) return std::numeric_limits<T>::infinity();
    if (EqualsIgnoringCase(trimmed, culture.negativeInfinitySymbol)) return -std::numeric_limits<T>::infinity();

    const auto d = Read(text, styles, culture);
    if (!d) return std::nullopt;
    if (d->IsZero()) return d->negative ? -T{0} : T{0};
    // Rebuilding the text gives from_chars a form free of culture separators: "1,205.5" becomes
    // "0.12055e4".
    const std::string canonical = "0." + d->digits + "e" + std::to_string(d->scale);
    T value{};
    const auto result = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    // from_chars reports too large and too small alike and leaves value untouched, so the scale
    // tells them apart: "1e400" has scale 401 and gives nothing, "1e-400" has scale -399 and
    // becomes a zero with the text's sign.
    if (result.ec == std::errc::result_out_of_range) {
        if (d->scale > 0) return std::nullopt;
        value = T{0};
    }
    return d->negative ? -value : value;
}

} // namespace

std::optional<int32_t> TryParseInt32(std::string_view text, NumberStyles styles, const Culture& culture) {
    const auto value = ToInteger(Read(text, styles, culture), std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max());
    if (!value) return std::nullopt;
    // ToInteger has already applied the 32-bit limits, so the narrowing keeps the value.
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> TryParseInt64(std::string_view text, NumberStyles styles, const Culture& culture) {
    return ToInteger(Read(text, styles, culture), std::numeric_limits<int64_t>::min(),
                     std::numeric_limits<int64_t>::max());
}

std::optional<float> TryParseFloat(std::string_view text, NumberStyles styles, const Culture& culture) {
    // Converting straight to float rounds once; going through double could round twice and land on
    // a neighbouring value.
    return ToFloating<float>(text, styles, culture);
}

std::optional<double> TryParseDouble(std::string_view text, NumberStyles styles, const Culture& culture) {
    return ToFloating<double>(text, styles, culture);
}

} // namespace engine
