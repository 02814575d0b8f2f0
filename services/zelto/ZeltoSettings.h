#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace GameServices::Zelto {

// The publisher SDK's identities of this game (data/settings/ZeltoSettings.json). They are handed
// to the SDK and never logged.
struct ZeltoSettings {
    static constexpr const char* NAME = "ZeltoSettings";

    std::string appId;            // decimal digits
    std::string clientSecret;     // 32 letters, digits, '@' or '_'
    std::string appsFlyerDevKey;  // 22 letters and digits
    std::string appleAppId;       // the iOS store's id: decimal digits
    std::string webClientId;      // the sign-in service's web client id
    std::string serviceStorePath; // the SDK's storage folder name on iOS
};

// A value of another shape is a DataError naming the member (not the value).
void from_json(const nlohmann::json& json, ZeltoSettings& settings);

} // namespace GameServices::Zelto
