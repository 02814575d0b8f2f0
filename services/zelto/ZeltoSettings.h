#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/FieldTable.h"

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

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("appId", &ZeltoSettings::appId),
                                  engine::Field("clientSecret", &ZeltoSettings::clientSecret),
                                  engine::Field("appsFlyerDevKey", &ZeltoSettings::appsFlyerDevKey),
                                  engine::Field("appleAppId", &ZeltoSettings::appleAppId),
                                  engine::Field("webClientId", &ZeltoSettings::webClientId),
                                  engine::Field("serviceStorePath", &ZeltoSettings::serviceStorePath));
    }
    void Validate() const;
};

// A value of another shape is a DataError naming the member (not the value).

} // namespace GameServices::Zelto
