#include "services/zelto/ZeltoSettings.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/assets/JsonFields.h"

namespace GameServices::Zelto {
namespace {

void Expect(const std::string& member, const std::string& value, size_t length,
            const std::function<bool(char)>& allowed, const std::string& shape) {
    const bool lengthFits = length == 0 ? !value.empty() : value.size() == length;
    if (!lengthFits || !std::all_of(value.begin(), value.end(), allowed))
        throw engine::DataError("", member, "expected " + shape);
}

bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool LetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

} // namespace

void from_json(const nlohmann::json& json, ZeltoSettings& settings) {
    engine::ReadField(json, "appId", settings.appId);
    engine::ReadField(json, "clientSecret", settings.clientSecret);
    engine::ReadField(json, "appsFlyerDevKey", settings.appsFlyerDevKey);
    engine::ReadField(json, "appleAppId", settings.appleAppId);
    engine::ReadField(json, "webClientId", settings.webClientId);
    engine::ReadField(json, "serviceStorePath", settings.serviceStorePath);
    Expect("appId", settings.appId, 0, Digit, "decimal digits");
    if (settings.appId.size() > 18) throw engine::DataError("", "appId", "expected at most 18 digits");
    Expect(
        "clientSecret", settings.clientSecret, 32, [](char c) { return LetterOrDigit(c) || c == '@' || c == '_'; },
        "32 letters, digits, '@' or '_'");
    Expect("appsFlyerDevKey", settings.appsFlyerDevKey, 22, LetterOrDigit, "22 letters and digits");
    Expect("appleAppId", settings.appleAppId, 0, Digit, "decimal digits");
    Expect(
        "webClientId", settings.webClientId, 0, [](char c) { return c > ' ' && c != 0x7f; }, "a client id");
    Expect(
        "serviceStorePath", settings.serviceStorePath, 0, [](char c) { return c != '/' && c != '\\'; },
        "a folder name");
}

} // namespace GameServices::Zelto
