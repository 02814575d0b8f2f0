#pragma once
#include <cstdint>

#include "core/IDataService.h"
#include "services/ads/AdsHelper.h"

namespace App::Ads {

// The spacing of interstitials, applied by the battle's result screen through the last-advert
// time that the data service keeps (rewarded videos that grant something note it too).
struct InterstitialSpacing {
    static constexpr int64_t SPACING_TICKS = 3'000'000'000; // 300 s in 100-ns ticks

    // No time noted yet: notes the current time and shows nothing. Otherwise, when more than
    // SPACING_TICKS have passed since the noted time, notes the current time and asks for an
    // interstitial (which shows only when one is ready). Returns whether it asked.
    static bool ShowInterstitialWhenDue(CodeBase::Infrastructure::IDataService& dataService, AdsHelper& ads);
};

} // namespace App::Ads
