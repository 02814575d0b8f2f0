#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace App::Ads {

// The ads component's settings (data/settings/AdsSettings.json). The keys are never logged.
struct AdsSettings {
    static constexpr const char* NAME = "AdsSettings";

    std::string androidAppKey; // starts the ads-mediation SDK
    std::string iosAppKey;
    std::string mediationPlatform;    // the platform's name in impression reports
    float interstitialCountdown = 20; // seconds of game time between interstitial reload checks
};

void from_json(const nlohmann::json& json, AdsSettings& settings);

} // namespace App::Ads
