/*
 * Drives the advert agent through initialisation, rewarded videos and interstitials and compares
 * the exact order of what it raises. The fixture's listeners append to one shared list, and Take()
 * hands that list over and empties it, so a check sees only what happened since the last one. Time
 * passes only when a test runs the engine, and FinishShowing() ends an advert without waiting.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "sdk/ads/AdsMediation.h"

using sdk::AdsMediation;

namespace {

// The agent, initialised, with every event it raises written down in order.
class AdsMediationTest : public ::testing::Test {
protected:
    AdsMediationTest() {
        // The returned listener accepts any arguments and ignores them, so one helper fits events
        // with different signatures. It keeps the name as a pointer, which works because each name
        // passed is a string literal.
        auto note = [this](const char* name) { return [this, name](auto&&...) { events.push_back(name); }; };
        auto& video = agent.RewardedVideo();
        video.opened.AddListener(note("rv opened"));
        video.closed.AddListener(note("rv closed"));
        video.availabilityChanged.AddListener([this](bool b) { events.push_back(b ? "rv available" : "rv gone"); });
        video.started.AddListener(note("rv started"));
        video.ended.AddListener(note("rv ended"));
        video.rewarded.AddListener([this](const sdk::AdPlacement& p) { events.push_back("rv rewarded " + p.name); });
        video.showFailed.AddListener([this](const sdk::AdError& e) { events.push_back("rv failed " + e.description); });
        auto& interstitial = agent.Interstitial();
        interstitial.ready.AddListener(note("is ready"));
        interstitial.loadFailed.AddListener(note("is load failed"));
        interstitial.showSucceeded.AddListener(note("is show succeeded"));
        interstitial.showFailed.AddListener(
            [this](const sdk::AdError& e) { events.push_back("is failed " + e.description); });
        interstitial.opened.AddListener(note("is opened"));
        interstitial.closed.AddListener(note("is closed"));
        agent.ImpressionSucceeded().AddListener([this](const sdk::ImpressionData* data) {
            events.push_back(data ? "impression " + data->adNetwork : "impression none");
        });
        agent.InitializationCompleted().AddListener(note("init"));
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Declared before agent, so the engine exists by the time Agent() is called.
    engine::Engine eng;
    AdsMediation& agent = AdsMediation::Agent();
    std::vector<std::string> events;
};

} // namespace

TEST_F(AdsMediationTest, InitialisationCompletesOnTheNextFrameAndOnlyOnce) {
    agent.Init("key", {sdk::AdUnit::REWARDED_VIDEO});
    // This call comes before the first has completed. The first still wins: the key stays "key"
    // and "init" is heard once.
    agent.Init("other", {});
    EXPECT_FALSE(agent.IsRewardedVideoAvailable());
    eng.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"init", "rv available"}));
    EXPECT_EQ(agent.AppKey(), "key");
    EXPECT_TRUE(agent.IsRewardedVideoAvailable());
    eng.RunFrames(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AdsMediationTest, ARewardedVideoPlaysInRealTimeAndEndsAsThePlayerLetsIt) {
    // The unit list is empty, yet a rewarded video can be shown below.
    agent.Init("key", {});
    eng.Step();
    Take();
    sdk::ImpressionData impression;
    impression.adNetwork = "network_a";
    agent.SetImpression(impression);
    // Game time stands still at scale 0, so an advert that still ends must be counting real time.
    eng.GetTime().SetTimeScale(0);
    agent.ShowRewardedVideo();
    EXPECT_TRUE(Take().empty());
    eng.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"rv opened", "rv started", "impression network_a"}));
    // The advert is up at about 4.9 seconds and over at about 5.1, which brackets its default
    // length.
    eng.RunSeconds(4.9f);
    EXPECT_TRUE(agent.IsShowing());
    eng.RunSeconds(0.2f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"rv ended", "rv rewarded DefaultRewardedVideo", "rv closed"}));

    agent.SetWatchToEnd(false);
    // HOLD keeps the advert up through the 60 seconds below, until FinishShowing(). As it is not
    // watched to the end, it closes with neither "rv ended" nor a reward.
    agent.SetShowSeconds(AdsMediation::HOLD);
    agent.SetImpression(std::nullopt);
    agent.ShowRewardedVideo();
    eng.RunSeconds(60);
    EXPECT_TRUE(agent.IsShowing());
    agent.FinishShowing();
    EXPECT_EQ(Take(), (std::vector<std::string>{"rv opened", "rv started", "impression none", "rv closed"}));
}

TEST_F(AdsMediationTest, ShowsThatCannotHappenFailAtOnce) {
    agent.ShowRewardedVideo(); // not initialised
    agent.Init("key", {});
    eng.Step();
    Take();
    // The forced failure covers one show only: the next one goes up and the third is refused
    // because of it.
    agent.FailNextShow("timeout");
    agent.ShowRewardedVideo();
    agent.SetShowSeconds(AdsMediation::HOLD);
    agent.ShowRewardedVideo();
    agent.ShowRewardedVideo(); // one is on screen
    EXPECT_EQ(Take(), (std::vector<std::string>{"rv failed timeout", "rv failed Another advert is showing"}));
    // No frame has passed since the held show was accepted, so its opening has not been reported
    // yet. Finishing it raises its whole course at once, which is why the next list begins with
    // "rv opened".
    agent.FinishShowing();
    agent.SetRewardedVideoFill(false);
    agent.ShowRewardedVideo();
    agent.ShowInterstitial(); // none loaded
    EXPECT_EQ(Take(), (std::vector<std::string>{"rv opened", "rv started", "rv ended",
                                                "rv rewarded DefaultRewardedVideo", "rv closed", "rv gone",
                                                "rv failed No ads to show", "is failed No ads to show"}));
}

TEST_F(AdsMediationTest, InterstitialsLoadOnTheNextFrameWhenThereIsFill) {
    // Before Init the failure is reported within the call, without waiting for a frame.
    agent.LoadInterstitial();
    EXPECT_EQ(Take(), (std::vector<std::string>{"is load failed"}));
    agent.Init("key", {});
    eng.Step();
    Take();
    agent.SetInterstitialFill(false);
    agent.LoadInterstitial();
    eng.Step();
    agent.SetInterstitialFill(true);
    agent.LoadInterstitial();
    EXPECT_FALSE(agent.IsInterstitialReady());
    eng.Step();
    EXPECT_TRUE(agent.IsInterstitialReady());
    agent.ShowInterstitial();
    // Showing uses up the loaded interstitial at once, before the frame in which it opens.
    EXPECT_FALSE(agent.IsInterstitialReady());
    eng.Step();
    agent.FinishShowing();
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"is load failed", "is ready", "is opened", "is show succeeded", "is closed"}));
    // The count covers requests, not successes: one before Init, one without fill and one that
    // loaded.
    EXPECT_EQ(agent.InterstitialLoadRequests(), 3);
}
