/*
 * Covers the publisher SDK's start and delegates, its user ids, the event file and the sign-in
 * service. Each test makes its own engine first. Delegates and listeners append what they hear to
 * a list, so the order and number of calls can be compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "sdk/EventFile.h"
#include "sdk/gameservices/GameServices.h"
#include "sdk/publisher/PublisherSdk.h"

namespace {

// One object fills both delegate roles, so calls from either interface land in a single list in
// the order they came.
struct RecordingDelegate : sdk::IServerDataDelegate, sdk::IAttributionDelegate {
    void OnServerDataLoaded(const std::string& json) override { heard.push_back("server " + json); }
    void OnConversionDataReceived(const std::map<std::string, std::string>& data) override {
        // at() throws when the status is missing, so incomplete data cannot pass as an empty
        // status.
        heard.push_back("conversion " + data.at("af_status"));
    }
    void OnAppOpenAttribution(const std::map<std::string, std::string>&) override { heard.push_back("open"); }
    void CheckZeltoIDFATrackingAuthorization() override { heard.push_back("tracking"); }
    std::vector<std::string> heard;
};

} // namespace

TEST(PublisherSdk, StartsOnceAndTellsItsDelegatesAtOnce) {
    engine::Engine eng;
    auto& zelto = sdk::PublisherSdk::Instance();
    RecordingDelegate listener;
    sdk::ServiceParams service;
    service.appId = "1";
    zelto.Initialize(service, {}, listener);
    service.appId = "2";
    // The repeated start is ignored: the first appId stays and "server {}" is heard once.
    zelto.Initialize(service, {}, listener);
    EXPECT_EQ(zelto.Service()->appId, "1");
    zelto.Attribution().SetDelegate(listener);
    engine::Application::SetPlatform(engine::RuntimePlatform::IOS);
    // Each SetDelegate call brings a conversion; only this one, made on iOS, also asks for
    // tracking.
    zelto.Attribution().SetDelegate(listener);
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"server {}", "conversion Organic", "conversion Organic", "tracking"}));
}

TEST(PublisherSdk, UserIdsDifferAndTheChosenOneIsTheCustomerId) {
    engine::Engine eng;
    auto& user = sdk::PublisherSdk::Instance().User();
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const std::string id = user.GenerateUserId();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 50u);
    EXPECT_EQ(sdk::PublisherSdk::Instance().Attribution().CustomerUserId(), "");
    // Generating ids above left the customer id empty; only choosing one passes it on to the
    // attribution side.
    user.SetUserId(*ids.begin());
    EXPECT_EQ(sdk::PublisherSdk::Instance().Attribution().CustomerUserId(), *ids.begin());
}

TEST(EventFile, KeepsEventsInOrderAndNamesADamagedLine) {
    engine::Engine eng;
    sdk::EventFile file("Test.jsonl");
    EXPECT_TRUE(file.ReadAll().empty());
    // "z" is put before "a" on purpose: the exact text below holds only if properties keep
    // insertion order instead of being sorted.
    file.Append("b", {{"z", 1}, {"a", "x"}});
    file.Append("a", nlohmann::ordered_json::object());
    // Properties must be an object. The refused array writes nothing, so two lines are counted
    // afterwards.
    EXPECT_THROW(file.Append("c", nlohmann::ordered_json::array()), std::invalid_argument);
    const auto lines = file.ReadAll();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"b","properties":{"z":1,"a":"x"}})");
    EXPECT_EQ(lines[1]["event"], "a");

    std::ofstream(file.Path(), std::ios::app) << "{half\n";
    try {
        file.ReadAll();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Test.jsonl: line 3"), std::string::npos) << error.what();
    }
}

TEST(GameServices, SignInIsAnsweredOnTheNextFrame) {
    engine::Engine eng;
    auto& services = sdk::GameServices::Get();
    std::vector<bool> heard;
    services.AuthenticationStatusChanged().AddListener([&](bool signedIn) { heard.push_back(signedIn); });
    services.Authenticate();
    EXPECT_TRUE(heard.empty());
    eng.Step();
    // Affects the second request only, since the first was answered in the frame above.
    services.SetSignInSucceeds(false);
    services.Authenticate();
    eng.Step();
    services.SignOut();
    // The last false comes from SignOut(), which is heard without a further frame and is not
    // counted as a request.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(services.AuthenticateRequests(), 2);
}
