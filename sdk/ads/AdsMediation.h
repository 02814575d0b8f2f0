#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"
#include "sdk/ads/ImpressionData.h"

namespace sdk {

enum class AdUnit { REWARDED_VIDEO, INTERSTITIAL };

struct AdPlacement {
    std::string name;
};

struct AdError {
    int code = 0;
    std::string description;
};

// The ads-mediation SDK's stand-in: rewarded videos and interstitials, played on a virtual screen.
// Its events arrive on the main thread, in its Update or, for a refused request, inside the call.
//
// The advert's course in real (unscaled) time, which runs while the game's time stands still:
// - init: initialisation completes on the next frame;
// - a shown advert opens on the next frame (rewarded: opened, started; interstitial: opened, show
//   succeeded; then the impression when one is set) and ends ShowSeconds later or on FinishShowing
//   (rewarded watched to the end: ended, rewarded, closed; left early: closed; interstitial: closed);
// - an interstitial load finishes on the next frame: ready, or load failed when there is no fill;
// - a show that cannot happen (nothing available or ready, another advert on screen, FailNextShow)
//   reports show failed at once.
// The controls below stand for the ad networks' side: fill, the player's patience, failures.
class AdsMediation final : public engine::IEngineModule {
public:
    static constexpr int ORDER = 300;
    static constexpr float HOLD = -1; // ShowSeconds: the advert plays until FinishShowing
    static constexpr const char* REWARDED_PLACEMENT = "DefaultRewardedVideo";

    struct RewardedVideoEvents {
        engine::UiEvent<> opened;
        engine::UiEvent<> closed;
        engine::UiEvent<bool> availabilityChanged;
        engine::UiEvent<> started;
        engine::UiEvent<> ended;
        engine::UiEvent<const AdPlacement&> rewarded;
        engine::UiEvent<const AdError&> showFailed;
        engine::UiEvent<const AdPlacement&> clicked;
    };
    struct InterstitialEvents {
        engine::UiEvent<> ready;
        engine::UiEvent<const AdError&> loadFailed;
        engine::UiEvent<> showSucceeded;
        engine::UiEvent<const AdError&> showFailed;
        engine::UiEvent<> clicked;
        engine::UiEvent<> opened;
        engine::UiEvent<> closed;
    };

    explicit AdsMediation(engine::Engine& engine);
    // The running engine's agent.
    static AdsMediation& Agent();

    // ---- the SDK ----
    // A second call is ignored.
    void Init(const std::string& appKey, const std::vector<AdUnit>& adUnits);
    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();
    bool IsInterstitialReady() const;
    void LoadInterstitial();
    void ShowInterstitial();
    void ValidateIntegration();
    void OnApplicationPause(bool paused);

    RewardedVideoEvents& RewardedVideo() { return _rewardedVideo; }
    InterstitialEvents& Interstitial() { return _interstitial; }
    // The data is null when the network sent none.
    engine::UiEvent<const ImpressionData*>& ImpressionSucceeded() { return _impressionSucceeded; }
    engine::UiEvent<>& InitializationCompleted() { return _initializationCompleted; }

    // ---- controls ----
    // Whether the networks have a rewarded video; the SDK reports it available once initialised.
    void SetRewardedVideoFill(bool fill);
    // Whether interstitial loads succeed (true at first).
    void SetInterstitialFill(bool fill);
    // Real seconds an advert plays (5 at first), or HOLD.
    void SetShowSeconds(float seconds);
    // Whether the player watches a rewarded video to the end (true at first).
    void SetWatchToEnd(bool watched);
    // The next show request fails with this error.
    void FailNextShow(std::string description);
    // Every advert that opens from now on reports this impression; an empty one reports no data.
    void SetImpression(std::optional<ImpressionData> impression);
    // Ends the advert on screen now, as its time running out would.
    void FinishShowing();

    // ---- what the game asked for ----
    bool IsShowing() const { return _showing.has_value(); }
    bool IsInitialized() const { return _initialized; }
    const std::string& AppKey() const { return _appKey; }
    const std::vector<AdUnit>& AdUnits() const { return _adUnits; }
    bool IntegrationValidated() const { return _integrationValidated; }
    const std::vector<bool>& PauseReports() const { return _pauseReports; }
    int InterstitialLoadRequests() const { return _loadRequests; }

    void Update() override;

private:
    struct Showing {
        AdUnit unit;
        bool opened = false;
        double openedAt = 0;
    };

    void RefreshAvailability();
    // A refused show request: why, or nothing when it can go ahead.
    std::optional<AdError> RefuseShow(bool available);
    void Open(Showing& showing);
    void End();

    engine::Engine& _engine;
    RewardedVideoEvents _rewardedVideo;
    InterstitialEvents _interstitial;
    engine::UiEvent<const ImpressionData*> _impressionSucceeded;
    engine::UiEvent<> _initializationCompleted;

    bool _initStarted = false;
    bool _initialized = false;
    std::string _appKey;
    std::vector<AdUnit> _adUnits;
    bool _integrationValidated = false;
    std::vector<bool> _pauseReports;
    int _loadRequests = 0;

    bool _rewardedFill = true;
    bool _reportedAvailable = false;
    bool _interstitialFill = true;
    bool _interstitialLoading = false;
    bool _interstitialReady = false;
    float _showSeconds = 5;
    bool _watchToEnd = true;
    std::optional<std::string> _failNextShow;
    bool _reportImpressions = false;
    std::optional<ImpressionData> _impression;
    std::optional<Showing> _showing;
};

} // namespace sdk
