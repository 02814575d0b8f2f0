/*
 * Reads the shipped service settings once as they are, then feeds hand-written records with one
 * bad member each and expects a DataError. Load goes through the engine's content, so that test
 * creates an engine first; ReadValue works on JSON in memory and needs none here.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/assets/Settings.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/AnalyticsSettings.h"
#include "services/gdpr/Config/GdprSettings.h"
#include "services/gdpr/Config/GdprTranslationConfig.h"
#include "services/zelto/ZeltoSettings.h"

using App::Ads::AdsSettings;
using App::Analytics::AnalyticsSettings;
using Vantrel::GDPR::Logic::Config::GdprSettings;
using Vantrel::GDPR::Logic::Config::GdprTranslationConfig;

TEST(ServiceSettings, TheShippedRecordsRead) {
    engine::Engine eng;
    EXPECT_EQ(engine::Settings::Load<AnalyticsSettings>().apiKey.size(), 32u);
    EXPECT_FLOAT_EQ(engine::Settings::Load<AdsSettings>().interstitialCountdown, 20);
    EXPECT_FALSE(engine::Settings::Load<GdprSettings>().termsOfUseLink.empty());
    EXPECT_NO_THROW(engine::Settings::Load<GameServices::Zelto::ZeltoSettings>());
    const auto translation = GdprTranslationConfig::Load();
    ASSERT_TRUE(translation.has_value());
    // The record holds the key of a translation, not the text the button shows.
    EXPECT_EQ(translation->AcceptButtonTranslationKey, "GDPR_ACCEPT");
}

TEST(ServiceSettings, KeysAndAddressesOfAnotherShapeAreRefusedByMember) {
    struct Case {
        nlohmann::json data;
        std::string member;
    };
    // 32 lowercase hexadecimal digits, the accepted shape. The rows below break one rule each: 31
    // digits, capital letters, and an address that is not https.
    const std::string key = "0123456789abcdef0123456789abcdef";
    const std::vector<Case> analytics = {
        {{{"serverUrl", "https://a.example"}, {"apiKey", key.substr(1)}}, "apiKey"},
        {{{"serverUrl", "https://a.example"}, {"apiKey", "0123456789ABCDEF0123456789abcdef"}}, "apiKey"},
        {{{"serverUrl", "http://a.example"}, {"apiKey", key}}, "serverUrl"},
    };
    for (const auto& c : analytics) {
        try {
            engine::ReadValue<AnalyticsSettings>(c.data);
            // Unlike FAIL, this records the failure and lets the loop go on to the remaining rows.
            ADD_FAILURE() << c.data.dump();
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Member(), c.member);
            // The key's value must not appear in the message, even when another member is at
            // fault, because error texts may end up in logs.
            EXPECT_EQ(std::string(error.what()).find(c.data["apiKey"].get<std::string>()), std::string::npos);
        }
    }
    // The second link is https, so the ftp address is what gets this record refused.
    EXPECT_THROW(engine::ReadValue<GdprSettings>({{"termsOfUseLink", "ftp://x"}, {"privacyPolicyLink", "https://y"}}),
                 engine::DataError);
    // The text members are filled in, which leaves the countdown of 0 as the reason for refusal.
    EXPECT_THROW(
        engine::ReadValue<AdsSettings>(
            {{"androidAppKey", "k"}, {"iosAppKey", "k"}, {"mediationPlatform", "p"}, {"_interstitialCountdown", 0}}),
        engine::DataError);
}
