/*
 * Plays adverts on a virtual screen: requests only record state, and Update turns that state into
 * events. Within one Update initialisation comes first, then a pending interstitial load, then the
 * advert on screen. Both kinds of show pass through RefuseShow and share the single _showing slot,
 * which Open marks as opened and End empties. State is changed before the matching event is
 * raised, so handlers already see the new state.
 */
#include "sdk/ads/AdsMediation.h"

#include "engine/Log.h"

namespace sdk {
namespace {

constexpr int NO_FILL = 509;
constexpr int SHOW_REFUSED = 520;

} // namespace

AdsMediation::AdsMediation(engine::Engine& engine) : _engine(engine) {}

AdsMediation& AdsMediation::Agent() { return engine::Engine::Current().Module<AdsMediation>(); }

void AdsMediation::Init(const std::string& appKey, const std::vector<AdUnit>& adUnits) {
    if (_initStarted) {
        engine::Log::Warning("[AdsMediation] Init called again; ignored");
        return;
    }
    _initStarted = true;
    _appKey = appKey;
    _adUnits = adUnits;
}

bool AdsMediation::IsRewardedVideoAvailable() const { return _initialized && _rewardedFill; }

bool AdsMediation::IsInterstitialReady() const { return _interstitialReady; }

void AdsMediation::ShowRewardedVideo() {
    if (auto refused = RefuseShow(IsRewardedVideoAvailable())) {
        _rewardedVideo.showFailed.Invoke(*refused);
        return;
    }
    _showing = Showing{AdUnit::REWARDED_VIDEO};
}

void AdsMediation::LoadInterstitial() {
    // Counts every request, including those that fail before initialisation or find an
    // interstitial already waiting.
    ++_loadRequests;
    if (!_initialized) {
        _interstitial.loadFailed.Invoke(AdError{NO_FILL, "The SDK is not initialised"});
        return;
    }
    // With an interstitial already waiting no load starts, so no second ready event follows.
    if (!_interstitialReady) _interstitialLoading = true;
}

void AdsMediation::ShowInterstitial() {
    if (auto refused = RefuseShow(_interstitialReady)) {
        _interstitial.showFailed.Invoke(*refused);
        return;
    }
    // A show uses up the loaded interstitial, so the next one needs a new load. Rewarded videos
    // stay available for as long as there is fill.
    _interstitialReady = false;
    _showing = Showing{AdUnit::INTERSTITIAL};
}

void AdsMediation::ValidateIntegration() { _integrationValidated = true; }

void AdsMediation::OnApplicationPause(bool paused) { _pauseReports.push_back(paused); }

void AdsMediation::SetRewardedVideoFill(bool fill) {
    _rewardedFill = fill;
    RefreshAvailability();
}

void AdsMediation::SetInterstitialFill(bool fill) { _interstitialFill = fill; }

void AdsMediation::SetShowSeconds(float seconds) { _showSeconds = seconds; }

void AdsMediation::SetWatchToEnd(bool watched) { _watchToEnd = watched; }

void AdsMediation::FailNextShow(std::string description) { _failNextShow = std::move(description); }

void AdsMediation::SetImpression(std::optional<ImpressionData> impression) {
    // An empty impression turns reporting on as well: listeners then get a null pointer, not
    // silence.
    _reportImpressions = true;
    _impression = std::move(impression);
}

void AdsMediation::FinishShowing() {
    if (!_showing) return;
    // An advert finished before its first Update is opened here, so its opening events still
    // precede the closing ones.
    if (!_showing->opened) Open(*_showing);
    End();
}

void AdsMediation::Update() {
    if (_initStarted && !_initialized) {
        _initialized = true;
        _initializationCompleted.Invoke();
        RefreshAvailability();
    }
    if (_interstitialLoading) {
        // Cleared before the events, so a handler can ask for another load and have it finish on
        // the next Update.
        _interstitialLoading = false;
        if (_interstitialFill) {
            _interstitialReady = true;
            _interstitial.ready.Invoke();
        } else {
            _interstitial.loadFailed.Invoke(AdError{NO_FILL, "No fill"});
        }
    }
    if (!_showing) return;
    if (!_showing->opened) Open(*_showing);
    else if (_showSeconds != HOLD && _engine.GetTime().UnscaledTime() - _showing->openedAt >= _showSeconds) End();
}

void AdsMediation::RefreshAvailability() {
    const bool available = IsRewardedVideoAvailable();
    // Only changes are reported. With fill present from the start, initialisation raises a single
    // event with true; setting the same fill again raises none.
    if (available == _reportedAvailable) return;
    _reportedAvailable = available;
    _rewardedVideo.availabilityChanged.Invoke(available);
}

std::optional<AdError> AdsMediation::RefuseShow(bool available) {
    // The forced failure is checked first and used up by the next show of either kind, even one
    // that would have been refused anyway.
    if (_failNextShow) {
        AdError error{SHOW_REFUSED, *_failNextShow};
        _failNextShow.reset();
        return error;
    }
    if (_showing) return AdError{SHOW_REFUSED, "Another advert is showing"};
    if (!available) return AdError{NO_FILL, "No ads to show"};
    return std::nullopt;
}

void AdsMediation::Open(Showing& showing) {
    showing.opened = true;
    showing.openedAt = _engine.GetTime().UnscaledTime();
    // Copied up front because a handler below may end the advert, which destroys the Showing this
    // reference points to.
    const AdUnit unit = showing.unit;
    if (unit == AdUnit::REWARDED_VIDEO) {
        _rewardedVideo.opened.Invoke();
        _rewardedVideo.started.Invoke();
    } else {
        _interstitial.opened.Invoke();
        _interstitial.showSucceeded.Invoke();
    }
    if (_reportImpressions) _impressionSucceeded.Invoke(_impression ? &*_impression : nullptr);
}

void AdsMediation::End() {
    const AdUnit unit = _showing->unit;
    // Emptied before the events, so a handler of closed can start the next advert without being
    // refused.
    _showing.reset();
    if (unit == AdUnit::INTERSTITIAL) {
        _interstitial.closed.Invoke();
        return;
    }
    // The reward comes before closed, so a listener knows by then whether it was earned; a video
    // left early raises closed alone.
    if (_watchToEnd) {
        _rewardedVideo.ended.Invoke();
        _rewardedVideo.rewarded.Invoke(AdPlacement{REWARDED_PLACEMENT});
    }
    _rewardedVideo.closed.Invoke();
}

} // namespace sdk
