/*
 * Checks the shape of each identity in the settings, stopping at the first that does not fit.
 */
#include "services/zelto/ZeltoSettings.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/assets/JsonFields.h"

namespace GameServices::Zelto {
namespace {

// A length of 0 means any length except empty; another length must match exactly, so a
// 31-character clientSecret fails against 32. The error carries the member and the expected shape,
// which keeps the value itself out of messages.
void Expect(const std::string& member, const std::string& value, size_t length,
            const std::function<bool(char)>& allowed, const std::string& shape) {
    const bool lengthFits = length == 0 ? !value.empty() : value.size() == length;
    if (!lengthFits || !std::all_of(value.begin(), value.end(), allowed))
        throw engine::DataError("", member, "expected " + shape);
}

// The cast is needed: passing a negative char to isdigit or isalnum is undefined behaviour.
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool LetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

} // namespace

void ZeltoSettings::Validate() const {
    Expect("appId", appId, 0, Digit, "decimal digits");
    // Keeps the number within int64_t: eighteen nines are below its maximum, 9223372036854775807,
    // which has nineteen digits.
    if (appId.size() > 18) throw engine::DataError("", "appId", "expected at most 18 digits");
    Expect(
        "clientSecret", clientSecret, 32, [](char c) { return LetterOrDigit(c) || c == '@' || c == '_'; },
        "32 letters, digits, '@' or '_'");
    Expect("appsFlyerDevKey", appsFlyerDevKey, 22, LetterOrDigit, "22 letters and digits");
    Expect("appleAppId", appleAppId, 0, Digit, "decimal digits");
    // Refuses spaces, control characters and DEL (0x7f).
    Expect(
        "webClientId", webClientId, 0, [](char c) { return c > ' ' && c != 0x7f; }, "a client id");
    Expect(
        "serviceStorePath", serviceStorePath, 0, [](char c) { return c != '/' && c != '\\'; }, "a folder name");
}

} // namespace GameServices::Zelto
