/*
 * Checks how the ads component sits between the game and the advert agent. It stops game time and
 * sound around an advert, pays the reward, reports to analytics and asks for interstitials at
 * intervals. Tests make requests through the component and steer the outcome on the agent, by its
 * fill, forced failures and show length. Results are read from the reward counter, the time scale
 * and volume, and the events delivered to analytics and attribution.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/AudioListener.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/assets/Settings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "sdk/ads/AdsMediation.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdReadyController.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsSettings.h"

using App::Ads::AdsHelper;
using App::Analytics::AmplitudePlacementProperty;
using engine::AudioListener;
using engine::Time;
using sdk::AdsMediation;

namespace {

// The ads component on a persistent object, started and initialised, with a real analytics service;
// game time at half speed and the listener at 0.4, as a game might have them when an advert comes.
class AdsHelperTest : public ::testing::Test {
protected:
    AdsHelperTest() {
        eng.Scenes().Register("Main", 0, [](engine::Scene&) {});
        // Used by the test that changes scene while an advert is up; both scenes build nothing.
        eng.Scenes().Register("BattleScene", 1, [](engine::Scene&) {});
        eng.Scenes().LoadScene("Main");
        auto* object = engine::GameObject::Create("GameBootstrapper");
        // The component has to outlive LoadScene() to hear that an advert closed after the scene
        // changed.
        eng.Scenes().DontDestroyOnLoad(object);
        ads = object->AddComponent<AdsHelper>();
        ads->Construct(analytics, engine::Settings::Load<App::Ads::AdsSettings>(), sdk::AdsMediation::Agent(),
                       sdk::PublisherSdk::Instance());
        // Construct() has to come first to supply the services. The frame after this call lets the
        // agent finish its initialisation.
        ads->InitAds(true);
        eng.Step();
        // Neither value is 1, so code that put back a fixed 1 instead of the values it found would
        // fail ExpectGameRestored().
        Time::Get().SetTimeScale(0.5f);
        AudioListener::SetVolume(0.4f);
    }

    // The advert events analytics received: name, and placement where there is one.
    static std::vector<std::string> AdEvents() {
        std::vector<std::string> events;
        for (const auto& event : sdk::AnalyticsSdk::Instance().Delivered()) {
            std::string text = event["event"];
            // With a start position of 0, rfind can match only at the beginning, so other
            // analytics events are skipped. A kept event reads like "ad_reward_show:free_chest".
            if (text.rfind("ad_", 0) != 0) continue;
            if (event["properties"].contains("placement"))
                text += ":" + event["properties"]["placement"].get<std::string>();
            events.push_back(text);
        }
        return events;
    }
    void ExpectGameRestored() {
        EXPECT_FLOAT_EQ(Time::Get().TimeScale(), 0.5f);
        EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.4f);
    }
    void ExpectGameStopped() {
        EXPECT_EQ(Time::Get().TimeScale(), 0);
        EXPECT_EQ(AudioListener::Volume(), 0);
    }

    engine::Engine eng;
    // Members are built in declaration order, so the engine exists before the settings are loaded
    // here.
    App::Analytics::AnalyticsHelper analytics{sdk::AnalyticsSdk::Instance(), sdk::PublisherSdk::Instance(),
                                              engine::Settings::Load<App::Analytics::AnalyticsSettings>()};
    AdsMediation& agent = AdsMediation::Agent();
    AdsHelper* ads = nullptr;
    int rewards = 0;
    std::function<void()> reward = [this] { ++rewards; };
};

} // namespace

TEST_F(AdsHelperTest, StartsTheSdkOnceWithTheAndroidKeyAndBothUnits) {
    EXPECT_EQ(agent.AppKey(), "1b7c94e5d");
    EXPECT_EQ(agent.AdUnits(), (std::vector<sdk::AdUnit>{sdk::AdUnit::REWARDED_VIDEO, sdk::AdUnit::INTERSTITIAL}));
    EXPECT_TRUE(agent.IntegrationValidated());
    // The fixture only starts the component and runs one frame, so this request comes from
    // start-up itself.
    EXPECT_EQ(agent.InterstitialLoadRequests(), 1);
    EXPECT_TRUE(agent.IsInterstitialReady());
    EXPECT_TRUE(ads->HasVideo());
}

TEST_F(AdsHelperTest, AWatchedVideoRewardsOnceStopsTheGameMeanwhileAndReportsItsCourse) {
    ads->InitAds(true); // a second start hooks nothing twice
    agent.SetShowSeconds(5);
    ads->PlayVideo(reward, AmplitudePlacementProperty::show_enemy_cards);
    ExpectGameStopped();
    const float gameTime = Time::Get().GameTime();
    // At 60 frames a second this is four seconds of a five-second show, and the two seconds added
    // below pass its end. Frames keep running while game time must not move.
    eng.RunFrames(60 * 4);
    EXPECT_TRUE(agent.IsShowing());
    EXPECT_EQ(Time::Get().GameTime(), gameTime);
    EXPECT_EQ(rewards, 0);
    eng.RunFrames(60 * 2);
    EXPECT_FALSE(agent.IsShowing());
    EXPECT_EQ(rewards, 1);
    ExpectGameRestored();
    // The cancel event goes out when the advert closes, even after a full watch. It does not mean
    // that the reward was missed; the shown event tells the two cases apart.
    EXPECT_EQ(AdEvents(),
              (std::vector<std::string>{"ad_reward_show:show_enemy_cards", "ad_reward_shown:show_enemy_cards",
                                        "ad_reward_cancel:show_enemy_cards"}));
}

TEST_F(AdsHelperTest, AVideoLeftEarlyRewardsNothingAndGivesTheGameBack) {
    agent.SetWatchToEnd(false);
    agent.SetShowSeconds(AdsMediation::HOLD);
    ads->PlayVideo(reward, AmplitudePlacementProperty::free_chest);
    // The game has to stay stopped once the advert has opened, not only right after the request.
    eng.Step();
    ExpectGameStopped();
    agent.FinishShowing();
    EXPECT_EQ(rewards, 0);
    ExpectGameRestored();
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_reward_show:free_chest", "ad_reward_cancel:free_chest"}));
}

TEST_F(AdsHelperTest, AFailedShowGivesTheGameBackAtOnce) {
    agent.FailNextShow("network lost");
    ads->PlayVideo(reward, AmplitudePlacementProperty::chest_timer);
    // No frame has run since the request, so the game must be given back within the call itself.
    ExpectGameRestored();
    eng.RunFrames(10);
    EXPECT_EQ(rewards, 0);
    // The show event is sent before the outcome is known, so a failed show leaves it without a
    // shown or cancel event.
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_reward_show:chest_timer"}));

    agent.FailNextShow("network lost");
    ads->ShowInterstitial();
    ExpectGameRestored();
}

TEST_F(AdsHelperTest, NoVideoMeansNothingShownSentOrKept) {
    std::vector<bool> heard;
    ads->OnVideoStateChanged().AddListener([&](bool available) { heard.push_back(available); });
    agent.SetRewardedVideoFill(false);
    EXPECT_FALSE(ads->HasVideo());
    ads->PlayVideo(reward, AmplitudePlacementProperty::battle);
    EXPECT_FALSE(agent.IsShowing());
    ExpectGameRestored();
    // Returning fill must not revive the refused request: ten frames later there is still no
    // reward and no event.
    agent.SetRewardedVideoFill(true);
    eng.RunFrames(10);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(AdsHelperTest, TheSecondOfTwoRequestsOwnsTheReward) {
    agent.SetShowSeconds(AdsMediation::HOLD);
    int first = 0;
    ads->PlayVideo([&] { ++first; }, AmplitudePlacementProperty::free_chest);
    // The refused request has already replaced the stored reward and placement. When the first
    // advert finishes, it therefore pays the second caller and reports chest_timer in its shown
    // and cancel events.
    ads->PlayVideo(reward, AmplitudePlacementProperty::chest_timer); // the SDK refuses: one is on screen
    eng.Step();
    ExpectGameStopped();
    agent.FinishShowing();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(rewards, 1);
    // The second request came while scale and volume were already 0. Had those zeros been kept as
    // the values to restore, the game would stay frozen here.
    ExpectGameRestored();
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_reward_show:free_chest", "ad_reward_show:chest_timer",
                                                    "ad_reward_shown:chest_timer", "ad_reward_cancel:chest_timer"}));
}

TEST_F(AdsHelperTest, ARewardAfterASceneChangeRunsNothing) {
    agent.SetShowSeconds(AdsMediation::HOLD);
    ads->PlayVideo(reward, AmplitudePlacementProperty::show_enemy_cards);
    eng.Step();
    // The change falls between opening and finishing. It drops the reward, but the close still has
    // to restore time and sound.
    eng.Scenes().LoadScene("BattleScene");
    agent.FinishShowing();
    EXPECT_EQ(rewards, 0);
    ExpectGameRestored();

    // Only the reward from the old scene is dropped; one requested in the new scene is paid.
    ads->PlayVideo(reward, AmplitudePlacementProperty::show_enemy_cards);
    eng.Step();
    agent.FinishShowing();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsHelperTest, AnInterstitialStopsTheGameWhileItShows) {
    agent.SetShowSeconds(AdsMediation::HOLD);
    ads->ShowInterstitial();
    // The stop comes with the request, a frame before the advert opens.
    ExpectGameStopped();
    eng.Step();
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_interstitial_show"}));
    agent.FinishShowing();
    ExpectGameRestored();
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"ad_interstitial_show", "ad_interstitial_shown"}));

    ads->ShowInterstitial(); // none ready until the next load
    EXPECT_FALSE(agent.IsShowing());
    ExpectGameRestored();
}

TEST_F(AdsHelperTest, AnInterstitialIsAskedForEveryTwentySecondsOfGameTime) {
    // The interval is counted in game time, so at the fixture's half speed it would take twice as
    // many frames.
    Time::Get().SetTimeScale(1);
    agent.SetInterstitialFill(false);
    ads->ShowInterstitial();
    agent.FinishShowing();
    // Using up the ready interstitial does not ask for another by itself; the count still holds
    // only the start-up request.
    ASSERT_EQ(agent.InterstitialLoadRequests(), 1);
    const float start = Time::Get().GameTime();
    ASSERT_TRUE(eng.RunUntil([&] { return agent.InterstitialLoadRequests() == 2; }));
    // The tolerance equals three frames at 60 a second.
    EXPECT_NEAR(Time::Get().GameTime() - start, 20, 0.05);

    agent.SetShowSeconds(AdsMediation::HOLD);
    ads->PlayVideo(reward, AmplitudePlacementProperty::battle);
    // Thirty seconds of frames exceed the interval, yet no request is made while the advert holds
    // game time at 0. The third then comes at 40 seconds of game time from the start, so the pause
    // neither restarts the count nor adds to it.
    eng.RunFrames(60 * 30); // game time stands still meanwhile
    EXPECT_EQ(agent.InterstitialLoadRequests(), 2);
    agent.FinishShowing();
    ASSERT_TRUE(eng.RunUntil([&] { return agent.InterstitialLoadRequests() == 3; }));
    EXPECT_NEAR(Time::Get().GameTime() - start, 40, 0.05);
}

TEST_F(AdsHelperTest, PauseAndFocusReachTheSdk) {
    engine::Application::Pause();
    engine::Application::Resume();
    engine::Application::SetFocus(false);
    // Three calls give five reports: pausing reaches the agent as two trues and resuming as two
    // falses, while losing focus alone adds one true.
    EXPECT_EQ(agent.PauseReports(), (std::vector<bool>{true, true, false, false, true}));
}

TEST_F(AdsHelperTest, ImpressionsGoToTheAttributionAndAnalyticsBridges) {
    sdk::ImpressionData data;
    data.adNetwork = "network_a";
    data.adUnit = "rewarded_video";
    data.instanceName = "Bidding";
    data.revenue = 0.0125;
    data.auctionId = "auction-1";
    data.country = "DE";
    data.ab = "A";
    data.segmentName = "payers";
    data.placement = "DefaultRewardedVideo";
    data.instanceId = "0";
    data.precision = "BID";
    data.encryptedCPM = "";
    data.conversionValue = 3;
    agent.SetImpression(data);
    ads->PlayVideo(reward, AmplitudePlacementProperty::battle);
    eng.Step();

    auto& zelto = sdk::PublisherSdk::Instance();
    const auto attributed = zelto.Attribution().Delivered();
    ASSERT_EQ(attributed.size(), 1u);
    EXPECT_EQ(attributed[0]["event"], "ad_impression");
    // The exact text also fixes the order of the members. Numbers go out as strings here, 0.0125
    // as "0.0125" and 3 as "3", and lifetimeRevenue, which is not set above, goes out empty.
    EXPECT_EQ(
        attributed[0]["properties"].dump(),
        R"({"ad_platform":"ironSource","adNetwork":"network_a","adUnit":"rewarded_video","instanceName":"Bidding",)"
        R"("currency":"USD","value":"0.0125","auctionId":"auction-1","lifetimeRevenue":"","country":"DE","ab":"A",)"
        R"("segmentName":"payers","placement":"DefaultRewardedVideo","instanceId":"0","precision":"BID",)"
        R"("encryptedCPM":"","conversionValue":"3"})");
    const auto revenue = zelto.Analytics().Delivered();
    ASSERT_EQ(revenue.back()["event"], "ad_revenue");
    // Members are renamed for this bridge: adNetwork becomes ad_source, instanceName becomes
    // ad_unit_name and adUnit becomes ad_format. The value stays a number, unlike on the
    // attribution side.
    EXPECT_EQ(revenue.back()["properties"].dump(),
              R"({"ad_platform":"ironSource","ad_source":"network_a","ad_unit_name":"Bidding",)"
              R"("ad_format":"rewarded_video","currency":"USD","value":0.0125})");

    agent.FinishShowing();
    // A missing amount is handled differently by the two bridges: attribution gets an empty
    // string, analytics gets 0.0.
    data.revenue.reset();
    data.conversionValue.reset();
    agent.SetImpression(data);
    ads->ShowInterstitial();
    eng.Step();
    EXPECT_EQ(zelto.Attribution().Delivered().back()["properties"]["value"], "");
    EXPECT_EQ(zelto.Attribution().Delivered().back()["properties"]["conversionValue"], "");
    EXPECT_EQ(zelto.Analytics().Delivered().back()["properties"]["value"], 0.0);

    agent.FinishShowing();
    agent.SetImpression(std::nullopt); // the network sent no data
    // The previous interstitial is used up, so the next periodic load has to bring another.
    // Without an advert to show, the unchanged count below would prove nothing about missing data.
    eng.RunUntil([&] { return agent.IsInterstitialReady(); });
    const size_t before = zelto.Attribution().Delivered().size();
    ads->ShowInterstitial();
    eng.Step();
    EXPECT_EQ(zelto.Attribution().Delivered().size(), before);
}

TEST_F(AdsHelperTest, AnAdvertButtonShowsWhetherAVideoIsReady) {
    auto* button = engine::GameObject::Create("AdButton");
    auto* loading = engine::GameObject::Create("Loading", button);
    auto* ready = engine::GameObject::Create("Ready", button);
    auto* controller = button->AddComponent<App::Ads::AdReadyController>();
    // Kept disabled while its fields are filled in, so that enabling it finds them all set.
    controller->SetEnabled(false);
    controller->load = loading->AddComponent<engine::Image>();
    controller->adsButton = button->AddComponent<engine::Button>();
    controller->coll = button->AddComponent<engine::BoxCollider2D>();
    controller->adReady = ready;
    controller->isNeedAdReadyIcon = true;
    controller->SetEnabled(true);

    // The four parts have to change together: the loading object is active only without a video,
    // while the button, the collider and the ready icon follow availability.
    auto expect = [&](bool available) {
        EXPECT_EQ(loading->ActiveSelf(), !available);
        EXPECT_EQ(controller->adsButton->Interactable(), available);
        EXPECT_EQ(controller->coll->Enabled(), available);
        EXPECT_EQ(ready->ActiveSelf(), available);
    };
    expect(true);
    // No frame is run before the check, so the controller has to react to the availability event
    // itself.
    agent.SetRewardedVideoFill(false);
    expect(false);
    controller->SetEnabled(false);
    agent.SetRewardedVideoFill(true);
    expect(false); // a disabled controller does not follow
    // The change made while it was disabled was missed, so enabling has to read the current
    // availability afresh.
    controller->SetEnabled(true);
    expect(true);
}
