/*
 * Checks how far apart interstitials are kept, using a clock the tests move by hand and a
 * mediation agent whose showing they control. ShowInterstitialWhenDue compares the current time
 * with the one noted in the game data, and on a due request it notes the new time and asks
 * AdsHelper to show. The noted time is the only state carried from one request to the next, so the
 * tests set and read it directly.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/assets/Settings.h"
#include "engine/text/DateTime.h"
#include "sdk/ads/AdsMediation.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/AdsHelper.h"
#include "services/ads/AdsSettings.h"
#include "services/ads/InterstitialSpacing.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsSettings.h"
#include "tests/services/StoredGame.h"

using App::Ads::InterstitialSpacing;

namespace {

class InterstitialSpacingTest : public ::testing::Test {
protected:
    InterstitialSpacingTest() {
        ads = engine::GameObject::Create("GameBootstrapper")->AddComponent<App::Ads::AdsHelper>();
        ads->Construct(analytics, engine::Settings::Load<App::Ads::AdsSettings>(), sdk::AdsMediation::Agent(),
                       sdk::PublisherSdk::Instance());
        ads->InitAds(true);
        game.Engine().Step(); // an interstitial is ready from here on
        // A showing now lasts until FinishShowing is called, so IsShowing can be checked without
        // racing its end.
        agent.SetShowSeconds(sdk::AdsMediation::HOLD);
    }
    bool Due() { return InterstitialSpacing::ShowInterstitialWhenDue(game.Data(), *ads); }
    void Wait(double seconds) { game.Engine().Clock().AdvanceSeconds(seconds); }
    int64_t Now() { return engine::DateTime::UtcNow().Ticks(); }

    // Comes first because it brings the engine: the settings load below and the object created in
    // the constructor both need it to exist.
    servicestest::StoredGame game;
    App::Analytics::AnalyticsHelper analytics{sdk::AnalyticsSdk::Instance(), sdk::PublisherSdk::Instance(),
                                              engine::Settings::Load<App::Analytics::AnalyticsSettings>()};
    sdk::AdsMediation& agent = sdk::AdsMediation::Agent();
    App::Ads::AdsHelper* ads = nullptr;
};

} // namespace

TEST_F(InterstitialSpacingTest, TheFirstRequestOnlyNotesTheTimeAndLaterOnesWaitFiveMinutes) {
    EXPECT_FALSE(Due());
    EXPECT_FALSE(agent.IsShowing());
    const int64_t noted = game.Data().GetLastInterTicks();
    EXPECT_EQ(noted, Now());

    Wait(299);
    EXPECT_FALSE(Due());
    Wait(1);
    EXPECT_FALSE(Due()); // exactly 300 s is not more than 300 s
    // Refused requests leave the noted time alone. If they renewed it, a player who triggers
    // requests often would never reach the five minutes.
    EXPECT_EQ(game.Data().GetLastInterTicks(), noted);
    // 299 + 1 + 0.5 makes 300.5 seconds since the noted time, the first point tested that is past
    // the limit.
    Wait(0.5);
    EXPECT_TRUE(Due());
    EXPECT_TRUE(agent.IsShowing());
    EXPECT_EQ(game.Data().GetLastInterTicks(), Now());
    agent.FinishShowing();

    Wait(100);
    EXPECT_FALSE(Due());
}

TEST_F(InterstitialSpacingTest, ADueRequestNotesTheTimeEvenWithoutAnInterstitialReady) {
    game.Data().SetLastInterTicks();
    // With filling off, showing the interstitial that is already loaded uses it up and no other
    // takes its place.
    agent.SetInterstitialFill(false);
    ads->ShowInterstitial();
    agent.FinishShowing();
    ASSERT_FALSE(agent.IsInterstitialReady());
    Wait(301);
    // True means the time had come, not that something was shown. The new time is noted all the
    // same, so the next try waits the full interval again.
    EXPECT_TRUE(Due());
    EXPECT_FALSE(agent.IsShowing());
    EXPECT_EQ(game.Data().GetLastInterTicks(), Now());
}

TEST_F(InterstitialSpacingTest, ATimeAheadOfTheClockWaitsAndAnyValueIsSafe) {
    game.Data().SetLong(CodeBase::Infrastructure::SqlDataService::INTER, Now() + 1'000'000'000);
    EXPECT_FALSE(Due());
    // The largest value must not upset the time calculation; like any time ahead of the clock, it
    // just isn't due.
    game.Data().SetLong(CodeBase::Infrastructure::SqlDataService::INTER, std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(Due());
    // Taken as a distance, -5 would be long overdue. It is treated like a missing time instead:
    // the request is refused and the current time is noted.
    game.Data().SetLong(CodeBase::Infrastructure::SqlDataService::INTER, -5);
    EXPECT_FALSE(Due());
    EXPECT_EQ(game.Data().GetLastInterTicks(), Now());
}
