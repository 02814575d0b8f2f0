#include "services/ads/AdReadyController.h"

namespace App::Ads {

// The ads service is found in the scene (it is a component of the bootstrapper), not injected.
void AdReadyController::Awake() { _adsHelper = engine::GameObject::FindObjectOfType<AdsHelper>(true); }

void AdReadyController::OnEnable() {
    AdsHelper* ads = _adsHelper.Get();
    Apply(ads && ads->HasVideo());
    if (ads) _handler = ads->OnVideoStateChanged().AddListener([this](bool available) { Apply(available); });
}

void AdReadyController::OnDisable() {
    if (AdsHelper* ads = _adsHelper.Get(); ads && _handler) ads->OnVideoStateChanged().RemoveListener(_handler);
    _handler = 0;
}

void AdReadyController::Apply(bool available) {
    if (load) load->Owner().SetActive(!available);
    if (adsButton) adsButton->SetInteractable(available);
    if (coll) coll->SetEnabled(available);
    if (isNeedAdReadyIcon && adReady) adReady->SetActive(available);
}

} // namespace App::Ads
