/*
 * Runs the Zelto controller's start against the shared SDK instances and checks what it leaves
 * behind: the stored user id, the numbered log steps, the parameters given to the SDK and the
 * sign-in request. Each controller test builds a StoredGame, hands its data service to Initialize,
 * then reads the results back from the SDK, the store and the captured log. A log capture has to
 * exist before Initialize, or the start's lines are missed. Restart separates two starts on one
 * data folder, so the second can reuse an id only if the first one's store wrote it. The last test
 * needs no game and feeds JSON straight to the settings reader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Settings.h"
#include "sdk/gameservices/GameServices.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/zelto/ZeltoConsts.h"
#include "services/zelto/ZeltoController.h"
#include "services/zelto/ZeltoSettings.h"
#include "tests/services/StoredGame.h"

using GameServices::Zelto::ZeltoConsts;
using GameServices::Zelto::ZeltoSettings;
using Zelto::Base::ZeltoController;

namespace {

// The lines of the publisher SDK's start, in the order written.
std::vector<std::string> StartLines(const engine::Log::Capture& log) {
    std::vector<std::string> lines;
    // With position 0, rfind can match only at the very start of the line, so this is a prefix
    // test. Other log output is dropped and can't upset the exact comparisons below.
    for (const auto& line : log.Lines())
        if (line.rfind("[ZELTO]", 0) == 0 || line.rfind("[AUTHORIZE USER]", 0) == 0 ||
            line.rfind("Set AppsFlyer CustomerUserID - ", 0) == 0)
            lines.push_back(line);
    return lines;
}

// The tests compare whole vectors, so text, numbers and order must all match: {1, 2} gives
// "[ZELTO] __________ 1" and then "[ZELTO] __________ 2".
std::vector<std::string> ZeltoLines(std::initializer_list<int> steps) {
    std::vector<std::string> lines;
    for (int step : steps) lines.push_back("[ZELTO] __________ " + std::to_string(step));
    return lines;
}

// The step numbers tell which path ran: 1 to 5 when an id is generated, 6 and 7 when the stored
// one is reused.
std::vector<std::string> Authorize(std::initializer_list<int> steps) {
    std::vector<std::string> lines;
    for (int step : steps) lines.push_back("[AUTHORIZE USER] __________ " + std::to_string(step));
    return lines;
}

// The fold over the comma operator appends the lists from left to right, so the argument order is
// the expected log order.
template <class... Lists>
std::vector<std::string> Concat(const Lists&... lists) {
    std::vector<std::string> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

} // namespace

TEST(ZeltoController, FirstStartGeneratesTheUserIdAndLaterStartsReuseIt) {
    servicestest::StoredGame game;
    // Declared outside the block because it must outlive the first controller, which is gone
    // before Restart destroys the data service it was given.
    std::string firstId;
    {
        engine::Log::Capture log;
        ZeltoController controller(sdk::PublisherSdk::Instance(), sdk::GameServices::Get());
        controller.Initialize(game.Data());
        auto& zelto = sdk::PublisherSdk::Instance();
        firstId = game.Data().GetString(ZeltoController::PLAYER_ID);
        // The length check matters: three empty strings would also satisfy the equalities that
        // follow.
        EXPECT_EQ(firstId.size(), 32u);
        EXPECT_EQ(zelto.User().UserId(), firstId);
        EXPECT_EQ(zelto.Attribution().CustomerUserId(), firstId);
        EXPECT_EQ(zelto.User().GeneratedCount(), 1);
        // The AppsFlyer line is expected to stop after its dash. Lines are compared whole, so an
        // id written to the log would fail here.
        EXPECT_EQ(StartLines(log),
                  Concat(ZeltoLines({1, 2, 3, 4}), std::vector<std::string>{"Set AppsFlyer CustomerUserID - "},
                         ZeltoLines({5}), Authorize({1, 2, 3, 4, 5})));
    }
    game.Restart();
    engine::Log::Capture log;
    ZeltoController controller(sdk::PublisherSdk::Instance(), sdk::GameServices::Get());
    controller.Initialize(game.Data());
    auto& zelto = sdk::PublisherSdk::Instance();
    EXPECT_EQ(zelto.User().UserId(), firstId);
    // A count of zero shows that the matching id came from the store and not from a second
    // generation.
    EXPECT_EQ(zelto.User().GeneratedCount(), 0);
    EXPECT_EQ(game.Data().GetString(ZeltoController::PLAYER_ID), firstId);
    EXPECT_EQ(StartLines(log),
              Concat(ZeltoLines({1, 2, 3, 4}), std::vector<std::string>{"Set AppsFlyer CustomerUserID - "},
                     ZeltoLines({5}), Authorize({6, 7})));
}

TEST(ZeltoController, AnEmptyGeneratedIdIsStoredAsItIsAndTheNextStartGeneratesAgain) {
    servicestest::StoredGame game;
    {
        sdk::PublisherSdk::Instance().User().SetNextGeneratedUserId("");
        ZeltoController controller(sdk::PublisherSdk::Instance(), sdk::GameServices::Get());
        controller.Initialize(game.Data());
        EXPECT_EQ(game.Data().GetString(ZeltoController::PLAYER_ID), "");
    }
    game.Restart();
    engine::Log::Capture log;
    ZeltoController controller(sdk::PublisherSdk::Instance(), sdk::GameServices::Get());
    controller.Initialize(game.Data());
    // Step 1 belongs to the generating path; a start that reused the stored value would log 6 and
    // 7 instead.
    EXPECT_TRUE(log.Contains("[AUTHORIZE USER] __________ 1"));
    EXPECT_EQ(game.Data().GetString(ZeltoController::PLAYER_ID).size(), 32u);
}

TEST(ZeltoController, StartsTheSdkWithTheSettingsAndTheSignInWithoutLoggingThem) {
    servicestest::StoredGame game;
    engine::Log::Capture log;
    ZeltoController controller(sdk::PublisherSdk::Instance(), sdk::GameServices::Get());
    controller.Initialize(game.Data());

    const auto& settings = engine::Settings::Load<ZeltoSettings>();
    auto& zelto = sdk::PublisherSdk::Instance();
    // An assertion, not an expectation: the pointers dereferenced below are only worth reading
    // once the SDK has started.
    ASSERT_TRUE(zelto.IsInitialized());
    const sdk::ServiceParams& service = *zelto.Service();
    EXPECT_EQ(service.appId, settings.appId);
    EXPECT_EQ(ZeltoConsts::app_ip(), std::stoll(settings.appId));
    EXPECT_EQ(service.clientSecret, settings.clientSecret);
    EXPECT_FALSE(service.debug);
    EXPECT_FALSE(service.testDevice);
    EXPECT_TRUE(service.crashReportEnabled);
    EXPECT_FALSE(service.locationTrackingEnabled);
    EXPECT_TRUE(service.ios.autoShowIdfaAtStartup);
    EXPECT_TRUE(service.ios.shouldResetBadge);
    EXPECT_EQ(service.ios.storePath, settings.serviceStorePath);
    EXPECT_FALSE(service.ios.showAuthDialogAllIosVersions);
    EXPECT_EQ(service.android.platform, 1);
    const sdk::ExternalSdkParams& external = *zelto.External();
    EXPECT_EQ(external.appsFlyer.devKey, settings.appsFlyerDevKey);
    EXPECT_EQ(external.appsFlyer.appleAppId, settings.appleAppId);
    EXPECT_FALSE(external.appsFlyer.debug);
    EXPECT_TRUE(external.appsFlyer.forwardMetrics);
    EXPECT_FLOAT_EQ(external.appsFlyer.waitForAttUserAuth, 10);
    EXPECT_EQ(external.appsFlyer.appInviteOneLinkId, "test_one_link_id");
    EXPECT_TRUE(external.gameCenter.autoStartOnLaunch);
    EXPECT_EQ(zelto.Attribution().DelegatesSet(), 1);

    auto& services = sdk::GameServices::Get();
    EXPECT_EQ(services.AuthenticateRequests(), 1);
    // The request is counted right after Initialize, but its outcome is read only after one engine
    // step.
    game.Engine().Step();
    EXPECT_TRUE(services.IsAuthenticated());

    // The capture began before the controller was built, so the whole start is searched. An empty
    // setting would be found at position 0 of every line and fail too.
    for (const auto& line : log.Lines())
        for (const std::string& secret : {settings.appId, settings.clientSecret, settings.appsFlyerDevKey,
                                          settings.appleAppId, settings.webClientId})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST(ZeltoSettings, ValuesOfAnotherShapeAreRefusedWithoutShowingThem) {
    const nlohmann::json good = {{"appId", "48213"},
                                 {"clientSecret", "573fw5gf3CoppB2amszrhZs5J9aVD_f@"},
                                 {"appsFlyerDevKey", "DPrAJ71fTquWoGsbeKXgzg"},
                                 {"appleAppId", "1634871205"},
                                 {"webClientId", "7041-abc.apps.googleusercontent.com"},
                                 {"serviceStorePath", "ZeltoStorage"}};
    // Each case below changes one member of this object, so a refusal can be pinned on that member
    // only if the unchanged object is accepted.
    EXPECT_NO_THROW(engine::ReadValue<ZeltoSettings>(good));
    // The near misses keep everything else valid: one client secret is a character short of 32,
    // the other has the right length but a character outside the allowed set, and the publisher
    // key keeps its 22 characters with an underscore at the end.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"appId", "48a13"},
        {"appId", ""},
        {"clientSecret", "573fw5gf3CoppB2amszrhZs5J9aVD_f"},  // 31
        {"clientSecret", "573fw5gf3CoppB2amszrhZs5J9aVD_f!"}, // '!'
        {"appsFlyerDevKey", "DPrAJ71fTquWoGsbeKXgz_"},
        {"appleAppId", "id1634871205"},
        {"webClientId", "has space"},
        {"serviceStorePath", "a/b"},
    };
    for (const auto& [member, value] : bad) {
        // A fresh copy for each case, so that one bad value doesn't carry over into the next.
        nlohmann::json data = good;
        data[member] = value;
        try {
            engine::ReadValue<ZeltoSettings>(data);
            // Reached only when the value was accepted. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << member << " = " << value;
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Member(), member);
            // Searching for an empty string succeeds at position 0 in any message, so the empty
            // appId can't be checked this way.
            if (!value.empty()) {
                EXPECT_EQ(std::string(error.what()).find(value), std::string::npos);
            }
        }
    }
}
