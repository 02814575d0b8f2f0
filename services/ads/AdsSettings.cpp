#include "services/ads/AdsSettings.h"

#include "engine/assets/JsonFields.h"

namespace App::Ads {

void from_json(const nlohmann::json& json, AdsSettings& settings) {
    engine::ReadField(json, "androidAppKey", settings.androidAppKey);
    engine::ReadField(json, "iosAppKey", settings.iosAppKey);
    engine::ReadField(json, "mediationPlatform", settings.mediationPlatform);
    engine::ReadField(json, "_interstitialCountdown", settings.interstitialCountdown);
    if (settings.androidAppKey.empty()) throw engine::DataError("", "androidAppKey", "empty");
    if (!(settings.interstitialCountdown > 0)) throw engine::DataError("", "_interstitialCountdown", "must be above 0");
}

} // namespace App::Ads
