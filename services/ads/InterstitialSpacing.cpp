#include "services/ads/InterstitialSpacing.h"

#include "engine/text/DateTime.h"

namespace App::Ads {

bool InterstitialSpacing::ShowInterstitialWhenDue(CodeBase::Infrastructure::IDataService& dataService, AdsHelper& ads) {
    const int64_t last = dataService.GetLastInterTicks();
    if (last <= 0) {
        dataService.SetLastInterTicks();
        return false;
    }
    // now - last rather than last + spacing: a damaged stored time cannot overflow.
    if (engine::DateTime::UtcNow().Ticks() - last <= SPACING_TICKS) return false;
    dataService.SetLastInterTicks();
    ads.ShowInterstitial();
    return true;
}

} // namespace App::Ads
