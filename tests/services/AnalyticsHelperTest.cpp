/*
 * Sends events through one AnalyticsHelper and reads back what its two receivers, the analytics
 * SDK and the publisher SDK's analytics, recorded as delivered. An event travels from SendEvent,
 * or from one of the battle helpers, to both receivers with the common properties placed before
 * the sender's own. Both SDKs are reached through Instance(), while the fixture owns the engine
 * and the helper. The last two tests need no delivery: one checks the card sort, the other the
 * texts behind the event constants.
 */
#include <gtest/gtest.h>

#include "core/BathData.h"
#include "core/ChestTypes.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/assets/Settings.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/analytics/AmplitudeEvent.h"
#include "services/analytics/AmplitudeTutorialEvent.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/AnalyticsSettings.h"

using App::Analytics::AmplitudeEvent;
using App::Analytics::AmplitudePlacementProperty;
using App::Analytics::AnalyticsHelper;
using App::Analytics::EventProperties;
using nlohmann::ordered_json;

namespace {

class AnalyticsHelperTest : public ::testing::Test {
protected:
    // The last event each service received.
    ordered_json Sdk() { return sdk::AnalyticsSdk::Instance().Delivered().back(); }
    ordered_json Bridge() { return sdk::PublisherSdk::Instance().Analytics().Delivered().back(); }
    // ordered_json iterates in insertion order, so comparing this list checks the order of the
    // properties as well as their names. The plain json type would sort the keys and hide a wrong
    // order.
    static std::vector<std::string> Keys(const ordered_json& event) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : event["properties"].items()) keys.push_back(key);
        return keys;
    }

    // Declared before the helper because members are constructed in this order: the engine exists
    // when Settings::Load runs below, and it outlives the helper on the way out.
    engine::Engine eng;
    AnalyticsHelper analytics{sdk::AnalyticsSdk::Instance(), sdk::PublisherSdk::Instance(),
                              engine::Settings::Load<App::Analytics::AnalyticsSettings>()};
};

} // namespace

// Nothing is called here beyond the fixture's setup, so constructing the helper is enough to start
// the SDK. It must neither deliver an event nor write the session count key.
TEST_F(AnalyticsHelperTest, StartsTheSdkOnceAndLeavesThePreferencesAlone) {
    auto& amplitude = sdk::AnalyticsSdk::Instance();
    EXPECT_TRUE(amplitude.IsInitialized());
    EXPECT_TRUE(amplitude.Logging());
    EXPECT_TRUE(amplitude.SessionEventsTracked());
    EXPECT_EQ(amplitude.ServerUrl(), "https://analytics.vorrel.example/2/httpapi");
    EXPECT_TRUE(amplitude.Delivered().empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(engine::Application::SESSION_COUNT_KEY));
}

TEST_F(AnalyticsHelperTest, BothServicesGetTheCommonPropertiesFirstThenTheSendersInOrder) {
    // One value each of an enum, a number and a string, to cover the three ways a property is
    // turned into what the services receive.
    analytics.SendEvent(AmplitudeEvent::chest_collect,
                        {{"type", App::Chests::ChestType::MEGA}, {"lvl", 7}, {"source", std::string("back")}});
    const ordered_json sent = Sdk();
    const ordered_json bridged = Bridge();
    EXPECT_EQ(sent["event"], "chest_collect");
    EXPECT_EQ(bridged["event"], "chest_collect");
    // The two common keys lead, then the sender's three in the order written above, not
    // alphabetically.
    const std::vector<std::string> keys{"session_count", "day_count", "type", "lvl", "source"};
    EXPECT_EQ(Keys(sent), keys);
    EXPECT_EQ(Keys(bridged), keys);

    // Read from the application instead of written as a number, so the test compares the two
    // sources and doesn't depend on a particular count.
    const int64_t sessions = engine::Application::SessionCount();
    EXPECT_EQ(sent["properties"]["session_count"], sessions);
    EXPECT_EQ(sent["properties"]["day_count"], 1);
    EXPECT_EQ(sent["properties"]["type"], "MEGA");
    EXPECT_EQ(sent["properties"]["lvl"], 7);
    // The bridge gets numbers as text: lvl 7 arrives as "7" here, while the SDK above keeps the
    // number 7. The enum arrives as its name on both sides.
    EXPECT_EQ(bridged["properties"]["session_count"], std::to_string(sessions));
    EXPECT_EQ(bridged["properties"]["day_count"], "1");
    EXPECT_EQ(bridged["properties"]["type"], "MEGA");
    EXPECT_EQ(bridged["properties"]["lvl"], "7");
    EXPECT_EQ(bridged["properties"]["source"], "back");
}

TEST_F(AnalyticsHelperTest, AnEventWithoutPropertiesCarriesExactlyTheCommonOnes) {
    analytics.SendEvent(AmplitudeEvent::ui_merge_show);
    // An empty property list must give the same result as the call above that passes none.
    analytics.SendEvent(AmplitudeEvent::achievement_complete, EventProperties{});
    const auto delivered = sdk::AnalyticsSdk::Instance().Delivered();
    ASSERT_EQ(delivered.size(), 2u);
    for (const auto& event : delivered)
        EXPECT_EQ(Keys(event), (std::vector<std::string>{"session_count", "day_count"}));
    EXPECT_EQ(delivered[1]["event"], "acjievement_complete");
}

// day_count is already a common property, so a sender may not supply it. The event is dropped with
// one error entry and no exception reaches the caller.
TEST_F(AnalyticsHelperTest, ASendersCommonKeyFailsThatEventOnly) {
    engine::Log::Capture log;
    analytics.SendEvent(AmplitudeEvent::game_end, {{"result", AmplitudePlacementProperty::win}, {"day_count", 4}});
    // Both lists stay empty, so the clash has to be found before either service is handed the
    // event; otherwise the two records would differ.
    EXPECT_TRUE(sdk::AnalyticsSdk::Instance().Delivered().empty());
    EXPECT_TRUE(sdk::PublisherSdk::Instance().Analytics().Delivered().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Error);

    // The same helper and the same event name work again once the clashing key is gone, so a
    // refused event leaves no lasting state.
    analytics.SendEvent(AmplitudeEvent::game_end, {{"result", AmplitudePlacementProperty::win}});
    EXPECT_EQ(Sdk()["properties"]["result"], "win");
}

// A normal battle start carries placement and then bath_id; a boss start takes no placement and
// carries bath_id alone. The bath is named by its enumerator, such as BATH_TYPE_3, not by a
// number.
TEST_F(AnalyticsHelperTest, BattleStartsNameThePlacementAndTheBath) {
    App::DAO::BathData bath;
    bath.VorrelBathType = App::SetupsScript::BathType::BATH_TYPE_3;
    analytics.SendStartBattleEvent(AmplitudeEvent::game_start, AmplitudePlacementProperty::result_screen, bath);
    EXPECT_EQ(Keys(Sdk()), (std::vector<std::string>{"session_count", "day_count", "placement", "bath_id"}));
    EXPECT_EQ(Sdk()["properties"]["placement"], "result_screen");
    EXPECT_EQ(Bridge()["properties"]["bath_id"], "BATH_TYPE_3");

    bath.VorrelBathType = App::SetupsScript::BathType::BOSS_2;
    analytics.SendStartBossBattleEvent(AmplitudeEvent::game_boss_start, bath);
    EXPECT_EQ(Sdk()["event"], "game_boss_start");
    EXPECT_EQ(Keys(Sdk()), (std::vector<std::string>{"session_count", "day_count", "bath_id"}));
    EXPECT_EQ(Sdk()["properties"]["bath_id"], "BOSS_2");
}

TEST_F(AnalyticsHelperTest, SortCardsPutsKindsInOrderAndKeepsEqualKindsAsTheyWere) {
    using App::Cards::BattleCardInfo;
    using App::SetupsScript::WeaponType;
    App::DAO::RecordList<BattleCardInfo> deck;
    // Pairs of kind and ID. Kind 0 holds IDs 2 and 5, kind 3 holds 3, and kind 5 holds 1 and 4,
    // which gives 2, 5, 3, 1, 4. A sort that isn't stable could swap 2 with 5 or 1 with 4.
    const std::vector<std::pair<int, int>> cards = {{5, 1}, {0, 2}, {3, 3}, {5, 4}, {0, 5}};
    for (auto [kind, id] : cards) {
        auto card = std::make_shared<BattleCardInfo>();
        card->WeaponType = static_cast<WeaponType>(kind);
        card->ID = id;
        deck.push_back(card);
    }
    auto& sorted = AnalyticsHelper::SortCards(deck);
    // The sort works in place and returns the list it was given, so callers holding the deck see
    // the new order too. That is why the IDs are read from deck below.
    EXPECT_TRUE(sorted.IsSameList(deck));
    std::vector<int> ids;
    for (const auto& card : deck) ids.push_back(card->ID);
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 3, 1, 4}));
}

// C++ names can't contain a dash, so these constants differ from the texts they stand for. The
// texts are written out here so that deriving them from the names would fail.
TEST(AmplitudeEventNames, SentTextsKeepTheirDashesAndSpelling) {
    EXPECT_STREQ(AmplitudeEvent::auto_fight_start, "auto-fight_start");
    EXPECT_STREQ(AmplitudeEvent::ui_battle_pass_show, "ui_battle-pass_show");
    EXPECT_STREQ(App::Analytics::AmplitudeTutorialEvent::tutor_game_dialog_1_start, "tutor_game_dialog-1_start");
    EXPECT_STREQ(App::Analytics::AmplitudeTutorialEvent::tutor_new_chest_complete, "tutor_new_chest_complete");
    EXPECT_STREQ(App::Analytics::AmplitudeTutorialEvent::tutor_merge_card_2_complete, "tutor_merge_card-2_complete");
}
