/*
 * Runs rewarded videos and interstitials through the mediation SDK and keeps the game silent and
 * frozen behind them. Construct must supply the services before InitAds, which hooks the SDK's
 * events, starts the SDK and launches the interstitial reload loop. PlayVideo and ShowInterstitial
 * stop the game; the hooked events later restore it, run the reward and send analytics. The saved
 * volume and time scale, the waiting callback and the placement carry state from the call to those
 * events.
 */
#include "services/ads/AdsHelper.h"

#include "engine/AudioListener.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/text/NumberFormat.h"
#include "sdk/ads/AdsMediation.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/AmplitudeEvent.h"

namespace App::Ads {
namespace {

using App::Analytics::AmplitudeEvent;

// An absent number becomes empty text, which keeps it distinct from a real zero.
std::string Text(const std::optional<double>& value) { return value ? engine::ToString(*value) : std::string(); }

} // namespace

void AdsHelper::Construct(App::Analytics::IAnalytics& analytics, const AdsSettings& settings, sdk::AdsMediation& agent,
                          sdk::PublisherSdk& publisher) {
    _services.Set({analytics, settings, agent, publisher});
}

void AdsHelper::Awake() {
    // Awake comes before the container gives the component its services: the engine's scenes and the
    // SDK's agent are reached directly here.
    // The engine keeps its scene listeners for good: this one asks whether the component still
    // listens.
    engine::SceneManager::Get().AddLoadedListener([self = engine::Ref<AdsHelper>(this)](engine::Scene&) {
        // A loaded scene drops the waiting reward callback, so a reward that arrives afterwards
        // runs nothing.
        if (self && self->_listeningForScenes) self->_onVideoShown = nullptr;
    });
    _applicationListeners.push_back(engine::Application::AddPauseListener(
        [](bool paused) { sdk::AdsMediation::Agent().OnApplicationPause(paused); }));
    // Losing focus counts as a pause, so the flag is inverted: focused false is passed on as
    // paused true.
    _applicationListeners.push_back(engine::Application::AddFocusListener(
        [](bool focused) { sdk::AdsMediation::Agent().OnApplicationPause(!focused); }));
}

void AdsHelper::OnEnable() { _listeningForScenes = true; }

void AdsHelper::OnDisable() { _listeningForScenes = false; }

// The SDK handlers capture this, so they must be removed before the component goes; the unhook
// functions refer to the agent's own events, which have to exist still at this point.
void AdsHelper::OnDestroy() {
    for (auto id : _applicationListeners) engine::Application::RemoveListener(id);
    _applicationListeners.clear();
    for (auto& unhook : _unhookSdk) unhook();
    _unhookSdk.clear();
}

void AdsHelper::InitAds(bool) {
    if (_started) return;
    _started = true;
    // Hooked before Init, so that events raised during Init already find their handlers.
    HookSdkEvents();
    _services->agent.Init(_services->settings.androidAppKey, {sdk::AdUnit::REWARDED_VIDEO, sdk::AdUnit::INTERSTITIAL});
    StartRoutine(ReloadInterstitials());
}

bool AdsHelper::HasVideo() const { return _services->agent.IsRewardedVideoAvailable(); }

void AdsHelper::PlayVideo(std::function<void()> callback, AmplitudePlacementProperty placement) {
    auto& agent = _services->agent;
    // Without a ready video nothing happens: the game keeps running and the callback is dropped
    // uncalled.
    if (!agent.IsRewardedVideoAvailable()) return;
    StopGame();
    // Callback and placement are stored before the show call, since the handlers of the SDK's
    // events read them.
    _onVideoShown = std::move(callback);
    _place = placement;
    SendPlacementEvent(AmplitudeEvent::ad_reward_show);
    agent.ShowRewardedVideo();
}

void AdsHelper::ShowInterstitial() {
    auto& agent = _services->agent;
    if (!agent.IsInterstitialReady()) return;
    StopGame();
    agent.ShowInterstitial();
}

engine::Routine AdsHelper::ReloadInterstitials() {
    const engine::WaitForSeconds countdown(_services->settings.interstitialCountdown);
    while (Enabled()) {
        // The wait comes first, so the loop's first check is one countdown after it starts; the
        // initialization handler makes its own load request.
        co_await countdown;
        auto& agent = _services->agent;
        if (!agent.IsInterstitialReady()) agent.LoadInterstitial();
    }
}

void AdsHelper::HookSdkEvents() {
    // Pairs each subscription with a function that undoes it, whatever the event's argument type;
    // OnDestroy runs them all.
    auto hook = [this](auto& event, auto handler) {
        const int handle = event.AddListener(std::move(handler));
        _unhookSdk.push_back([&event, handle] { event.RemoveListener(handle); });
    };
    auto& agent = _services->agent;
    auto& video = agent.RewardedVideo();
    auto& interstitial = agent.Interstitial();
    hook(agent.InitializationCompleted(), [this, &agent] {
        agent.LoadInterstitial();
        agent.ValidateIntegration();
        _initialized = true;
    });
    hook(video.availabilityChanged, [this](bool available) { _onVideoStateChanged.Invoke(available); });
    hook(video.started, [this] { StopGame(); });
    hook(video.rewarded, [this](const sdk::AdPlacement&) { OnRewarded(); });
    hook(video.ended, [this] {
        RestoreGame();
        SendPlacementEvent(AmplitudeEvent::ad_reward_shown);
    });
    hook(video.closed, [this] {
        RestoreGame();
        SendPlacementEvent(AmplitudeEvent::ad_reward_cancel);
    });
    hook(video.showFailed, [this](const sdk::AdError&) { RestoreGame(); });
    hook(interstitial.showSucceeded, [this] { SendEvent(AmplitudeEvent::ad_interstitial_show); });
    hook(interstitial.showFailed, [this](const sdk::AdError&) { RestoreGame(); });
    hook(interstitial.closed, [this] {
        RestoreGame();
        SendEvent(AmplitudeEvent::ad_interstitial_shown);
    });
    hook(agent.ImpressionSucceeded(), [this](const sdk::ImpressionData* data) { ReportImpression(data); });
}

void AdsHelper::StopGame() {
    auto& time = engine::Time::Get();
    // Saved only when nothing is saved yet, as PlayVideo and the started event both come here.
    // With scale 1 and volume 0.8, the first call stores both; a second would otherwise store 0
    // and leave the game frozen after restoring.
    if (!_timeScaleBefore) _timeScaleBefore = time.TimeScale();
    if (!_volumeBefore) _volumeBefore = engine::AudioListener::Volume();
    engine::AudioListener::SetVolume(0);
    time.SetTimeScale(0);
}

void AdsHelper::RestoreVolume() {
    if (!_volumeBefore) return;
    engine::AudioListener::SetVolume(*_volumeBefore);
    _volumeBefore.reset();
}

void AdsHelper::RestoreGame() {
    RestoreVolume();
    // Empty when the game was not stopped or is already restored, so repeated calls from several
    // events change nothing.
    if (!_timeScaleBefore) return;
    engine::Time::Get().SetTimeScale(*_timeScaleBefore);
    _timeScaleBefore.reset();
}

void AdsHelper::OnRewarded() {
    // Only the sound returns here; the time scale is left to the ended, closed and showFailed
    // handlers.
    RestoreVolume();
    // The member is emptied before the call, so the reward runs once and a callback that starts
    // another video can store its own.
    auto reward = std::move(_onVideoShown);
    _onVideoShown = nullptr;
    if (reward) reward();
}

void AdsHelper::SendPlacementEvent(const char* amplitudeEvent) {
    _services->analytics.SendEvent(amplitudeEvent,
                                   {{engine::EnumName(App::Analytics::AmplitudePlacement::placement), _place}});
}

void AdsHelper::SendEvent(const char* amplitudeEvent) { _services->analytics.SendEvent(amplitudeEvent); }

void AdsHelper::ReportImpression(const sdk::ImpressionData* data) {
    if (!data) return;
    const std::string& platform = _services->settings.mediationPlatform;
    // Each inner pair begins with a string, so the JSON library builds an object, not an array;
    // ordered_json keeps the fields in this order.
    nlohmann::ordered_json impression{
        {"ad_platform", platform},
        {"adNetwork", data->adNetwork},
        {"adUnit", data->adUnit},
        {"instanceName", data->instanceName},
        {"currency", "USD"},
        {"value", Text(data->revenue)},
        {"auctionId", data->auctionId},
        {"lifetimeRevenue", Text(data->lifetimeRevenue)},
        {"country", data->country},
        {"ab", data->ab},
        {"segmentName", data->segmentName},
        {"placement", data->placement},
        {"instanceId", data->instanceId},
        {"precision", data->precision},
        {"encryptedCPM", data->encryptedCPM},
        {"conversionValue", data->conversionValue ? std::to_string(*data->conversionValue) : std::string()},
    };
    auto& zelto = _services->publisher;
    zelto.Attribution().SendEvent("ad_impression", impression);
    // Here the value is a number, while the attribution event carries text: absent revenue goes
    // out as 0.0 here and as empty text there.
    zelto.Analytics().TrackEvent("ad_revenue", nlohmann::ordered_json{
                                                   {"ad_platform", platform},
                                                   {"ad_source", data->adNetwork},
                                                   {"ad_unit_name", data->instanceName},
                                                   {"ad_format", data->adUnit},
                                                   {"currency", "USD"},
                                                   {"value", data->revenue.value_or(0.0)},
                                               });
}

} // namespace App::Ads
