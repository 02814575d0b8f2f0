/*
 * Turns numbers into display texts in short or full form, and rounds them to two significant
 * digits. FormatShort and Round both take the number's size from its base-10 logarithm.
 */
#include "ui/text/TextUtils.h"

#include <cmath>
#include <stdexcept>

#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"

namespace Library::Text {

std::string TextUtils::FormatShort(int64_t rawNumber) {
    if (rawNumber < 1000) return engine::ToString(rawNumber, {}, engine::Culture::Device());
    const float log = static_cast<float>(std::log10(static_cast<double>(static_cast<float>(rawNumber))));
    const int digits = static_cast<int>(std::floor(log));
    const int power = digits / 3;
    std::string text;
    // digits is the exponent, so 12,500 gives 4 and is divided by 1,000 to 12.5, shown as 12K. An
    // exponent of 5 leaves three digits: 123,456 becomes 123K.
    if (digits % 3 != 0) {
        const double scaled = static_cast<double>(rawNumber) / std::pow(10.0, 3 * power);
        text = engine::ToString(engine::TruncateToInt64(engine::RoundHalfEven(scaled)));
    } else {
        // One digit stands before the letter, so rounding is done on two: 1,150 / 100 = 11.5
        // becomes 12, then 1.2. 9,999 rounds to 100 and shows 10K.
        const double twoDigits = engine::RoundHalfEven(static_cast<double>(rawNumber) / std::pow(10.0, digits - 1));
        if (std::fmod(twoDigits, 10.0) != 0)
            text = engine::Format(engine::Culture::Device(), "{0:0.#}", static_cast<float>(twoDigits / 10));
        else text = engine::ToString(engine::TruncateToInt64(twoDigits / 10));
    }
    const int letter = power - 1;
    if (letter < 0 || letter >= static_cast<int>(NUMBER_LETTERS.size()))
        throw std::out_of_range("TextUtils::FormatShort: no letter for 10^" + std::to_string(3 * power));
    return text + NUMBER_LETTERS[letter];
}

std::string TextUtils::FormatLong(int64_t rawNumber) {
    return engine::ToString(rawNumber, {}, engine::Culture::Device());
}

std::string TextUtils::FormatDouble(double rawNumber) {
    return engine::ToString(rawNumber, {}, engine::Culture::Device());
}

double TextUtils::Round(double rawNumber) {
    // This also keeps zero and negatives away from the logarithm.
    if (rawNumber < 100) return rawNumber;
    const double place = std::pow(10.0, std::floor(std::log10(rawNumber)) - 1);
    return static_cast<double>(engine::TruncateToInt64(engine::RoundHalfEven(rawNumber / place) * place));
}

} // namespace Library::Text
