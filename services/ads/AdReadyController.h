#pragma once
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/AdsHelper.h"

namespace App::Ads {

// Shows on an advert button whether a rewarded video is ready: the `load` image while none is,
// the button interactable, the collider enabled and the `adReady` mark (when wanted) while one is.
// The editor fields may be left empty but `load`.
class AdReadyController final : public engine::Component {
public:
    engine::Ref<engine::Image> load;
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Collider2D> coll;
    engine::Ref<engine::GameObject> adReady;
    bool isNeedAdReadyIcon = false;

protected:
    // Finds the ads service in the loaded scenes; without one, the button shows no video ready.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool available);

    engine::Ref<AdsHelper> _adsHelper;
    int _handler = 0;
};

} // namespace App::Ads
