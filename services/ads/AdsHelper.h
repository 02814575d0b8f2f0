#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/InjectedServices.h"
#include "engine/ui/UiEvent.h"
#include "sdk/ads/AdsMediation.h"
#include "sdk/ads/ImpressionData.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/IAnalytics.h"

namespace App::Ads {

// The game's one door to the ads-mediation SDK, on the bootstrapper's template (so it lives for
// the whole run): rewarded videos with a reward callback, interstitials, and an interstitial kept
// loaded. While an advert plays, game time stands still and the audio listener is silent; when the
// advert ends, shown or failed, both come back to what they were before it. The advert's course
// goes to analytics, its impression data to the publisher SDK's attribution and analytics bridges.
// A reward that arrives after a scene change runs nothing. Main thread only.
class AdsHelper final : public engine::Component, public engine::Injectable<AdsHelper> {
public:
    using AmplitudePlacementProperty = App::Analytics::AmplitudePlacementProperty;

    void Construct(App::Analytics::IAnalytics& analytics, const AdsSettings& settings, sdk::AdsMediation& agent,
                   sdk::PublisherSdk& publisher);

    // Hooks the SDK's events, starts the SDK with the Android key and both ad units, and begins the
    // interstitial reload routine; later calls do nothing. The argument is not looked at.
    void InitAds(bool accepted);
    bool HasVideo() const;
    // Shows a rewarded video when one is available, else does nothing (the callback never runs).
    // The callback runs once, when the SDK grants the reward; a later call replaces it.
    void PlayVideo(std::function<void()> callback, AmplitudePlacementProperty placement);
    // Shows an interstitial when one is ready, else does nothing.
    void ShowInterstitial();
    // True when a rewarded video became available, false when it stopped being.
    engine::UiEvent<bool>& OnVideoStateChanged() { return _onVideoStateChanged; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ReloadInterstitials();
    void HookSdkEvents();
    // The advert's pause: time scale and listener volume are noted (unless an advert already holds
    // them) and set to 0; restoring puts back what was noted.
    void StopGame();
    void RestoreVolume();
    void RestoreGame();
    void OnRewarded();
    void SendPlacementEvent(const char* amplitudeEvent);
    void SendEvent(const char* amplitudeEvent);
    void ReportImpression(const sdk::ImpressionData* data);

    struct Services {
        App::Analytics::IAnalytics& analytics;
        const AdsSettings& settings;
        sdk::AdsMediation& agent;
        sdk::PublisherSdk& publisher;
    };
    engine::InjectedServices<Services> _services;
    engine::UiEvent<bool> _onVideoStateChanged;
    bool _started = false;
    bool _initialized = false;
    std::function<void()> _onVideoShown;
    AmplitudePlacementProperty _place = AmplitudePlacementProperty::NONE;
    bool _listeningForScenes = false;
    std::optional<float> _timeScaleBefore;
    std::optional<float> _volumeBefore;
    std::vector<std::function<void()>> _unhookSdk;
    std::vector<engine::Application::ListenerId> _applicationListeners;
};

} // namespace App::Ads
