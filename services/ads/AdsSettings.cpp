/*
 * Rejects ad settings with an empty Android key or a countdown that is not positive.
 */
#include "services/ads/AdsSettings.h"

#include "engine/assets/JsonFields.h"

namespace App::Ads {

void AdsSettings::Validate() const {
    if (androidAppKey.empty()) throw engine::DataError("", "androidAppKey", "empty");
    // The negated test also refuses NaN, which "<= 0" would let through.
    if (!(interstitialCountdown > 0)) throw engine::DataError("", "_interstitialCountdown", "must be above 0");
}

} // namespace App::Ads
