/*
 * Starts the publisher SDK and gives it a player id, then starts the game-services sign-in. Two
 * helpers turn ZeltoConsts into the SDK's parameter structs, and Initialize passes them on with
 * this controller as the listener. The order matters: the SDK is initialized first, then the user
 * id is set, and the sign-in comes last because constructing its controller already sends the
 * request. The player id is kept in the data service, so a later start can use the same one.
 */
#include "services/zelto/ZeltoController.h"

#include "engine/Log.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/zelto/ZeltoConsts.h"

namespace Zelto::Base {
namespace {

using GameServices::Zelto::ZeltoConsts;

// Fills the SDK's own parameters; the ios and android parts are both filled on every platform,
// with no platform check here.
sdk::ServiceParams MakeServiceParams() {
    sdk::ServiceParams params;
    params.appId = ZeltoConsts::APP_ID();
    params.clientSecret = ZeltoConsts::CLIENT_SECRET();
    params.debug = ZeltoConsts::SERVICE_PARAMS_DEBUG;
    params.testDevice = ZeltoConsts::SERVICE_TEST_DEVICE;
    params.crashReportEnabled = ZeltoConsts::SERVICE_CRASH_REPORT_ENABLED;
    params.locationTrackingEnabled = ZeltoConsts::SERVICE_LOCATION_TRACKING_ENABLED;
    params.ios.autoShowIdfaAtStartup = ZeltoConsts::SERVICE_AUTO_SHOW_IDFA_AT_STARTUP;
    params.ios.shouldResetBadge = ZeltoConsts::SERVICE_SHOULD_RESET_BADGE;
    params.ios.storePath = ZeltoConsts::SERVICE_STORE_PATH();
    params.ios.showAuthDialogAllIosVersions = ZeltoConsts::SERVICE_SHOW_AUTH_DIALOG_ALL_IOS_VERSIONS;
    params.android.platform = ZeltoConsts::SERVICE_ANDROID_PLATFORM;
    return params;
}

// Fills the parameters of the SDKs that the publisher SDK runs for the game: AppsFlyer and Game
// Center.
sdk::ExternalSdkParams MakeExternalParams() {
    sdk::ExternalSdkParams params;
    params.appsFlyer.devKey = ZeltoConsts::APPS_FLYER_DEVKEY();
    params.appsFlyer.appleAppId = ZeltoConsts::APPLE_APP_ID();
    params.appsFlyer.debug = ZeltoConsts::SDK_APPSFLYER_DEBUG;
    params.appsFlyer.forwardMetrics = ZeltoConsts::SDK_APPSFLYER_FORWARD_METRICS;
    params.appsFlyer.waitForAttUserAuth = ZeltoConsts::SDK_APPSFLYER_WAIT_FOR_ATT_USER_AUTH;
    params.appsFlyer.appInviteOneLinkId = ZeltoConsts::SDK_APPSFLYER_APP_INVITE_ONE_LINK_ID;
    params.gameCenter.autoStartOnLaunch = ZeltoConsts::SDK_APPLE_GAME_CENTER_SAUTO_START;
    return params;
}

} // namespace

// Makes no SDK call; everything waits for Initialize.
ZeltoController::ZeltoController(sdk::PublisherSdk& publisher, sdk::GameServices& gameServices)
    : _publisher(publisher), _gameServicesSdk(gameServices) {}

// Keeps the address of the data service, so the service must outlive the controller's use of it.
// The numbered log lines mark each step: the last number in a log shows how far a start came
// before it stopped.
void ZeltoController::Initialize(CodeBase::Infrastructure::IDataService& dataService) {
    _dataService = &dataService;
    engine::Log::Info("[ZELTO] __________ 1");
    const sdk::ServiceParams serviceParams = MakeServiceParams();
    engine::Log::Info("[ZELTO] __________ 2");
    const sdk::ExternalSdkParams externalParams = MakeExternalParams();
    engine::Log::Info("[ZELTO] __________ 3");
    auto& zelto = _publisher;
    zelto.Initialize(serviceParams, externalParams, *this);
    // The delegate is set once the SDK is initialized, and before the user id is handed over.
    zelto.Attribution().SetDelegate(*this);
    engine::Log::Info("[ZELTO] __________ 4");
    engine::Log::Info("Set AppsFlyer CustomerUserID - " + zelto.Attribution().CustomerUserId());
    engine::Log::Info("[ZELTO] __________ 5");
    AuthorizeUser(dataService);
    // Builds the sign-in controller, whose constructor calls Authenticate at once. It receives the
    // completion action as it is now, so the action has to be set before this line.
    _gameServices = std::make_unique<Imp::ZeltoServicesController>(_gameServicesSdk, _onCompleteAction);
}

// Gives the SDK one user id per stored profile: the id under PLAYER_ID when there is one,
// otherwise a new one from the SDK. With an empty store, the first call generates and stores an
// id, and the next call that reads it back takes the else branch and generates nothing.
void ZeltoController::AuthorizeUser(CodeBase::Infrastructure::IDataService& dataService) {
    auto& user = _publisher.User();
    const std::string stored = dataService.GetString(PLAYER_ID);
    if (stored.empty()) {
        engine::Log::Info("[AUTHORIZE USER] __________ 1");
        const std::string generated = user.GenerateUserId();
        engine::Log::Info("[AUTHORIZE USER] __________ 2");
        user.SetUserId(generated);
        engine::Log::Info("[AUTHORIZE USER] __________ 3");
        // Stored after the SDK has been given the id; if SetUserId threw, nothing would be stored
        // and the next call would generate another.
        dataService.SetString(PLAYER_ID, generated);
        engine::Log::Info("[AUTHORIZE USER] __________ 4");
        engine::Log::Info("[AUTHORIZE USER] __________ 5");
    } else {
        engine::Log::Info("[AUTHORIZE USER] __________ 6");
        user.SetUserId(stored);
        engine::Log::Info("[AUTHORIZE USER] __________ 7");
    }
}

void ZeltoController::OnServerDataLoaded(const std::string&) {}
void ZeltoController::OnConversionDataReceived(const std::map<std::string, std::string>&) {}
void ZeltoController::OnAppOpenAttribution(const std::map<std::string, std::string>&) {}
void ZeltoController::CheckZeltoIDFATrackingAuthorization() {}

} // namespace Zelto::Base
