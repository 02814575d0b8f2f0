#pragma once
#include <string>

#include "engine/assets/FieldTable.h"

namespace App::Ads {

// The ads component's settings (data/settings/AdsSettings.json). The keys are never logged.
struct AdsSettings {
    static constexpr const char* NAME = "AdsSettings";

    std::string androidAppKey; // starts the ads-mediation SDK
    std::string iosAppKey;
    std::string mediationPlatform;    // the platform's name in impression reports
    float interstitialCountdown = 20; // seconds of game time between interstitial reload checks

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("androidAppKey", &AdsSettings::androidAppKey),
                                  engine::Field("iosAppKey", &AdsSettings::iosAppKey),
                                  engine::Field("mediationPlatform", &AdsSettings::mediationPlatform),
                                  engine::Field("_interstitialCountdown", &AdsSettings::interstitialCountdown));
    }
    void Validate() const;
};

} // namespace App::Ads
