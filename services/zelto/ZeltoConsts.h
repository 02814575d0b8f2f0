/*
 * Gathers the values the publisher SDK is set up with. The identities are functions because their
 * text comes from the settings at run time, while the switches are constants fixed at build time.
 * ZeltoController copies the service, AppsFlyer and Game Center values into the SDK's two
 * parameter structs, so a changed value reaches the SDK only through its Initialize.
 */
#pragma once
#include <cstdint>
#include <string>

namespace GameServices::Zelto {

// The publisher SDK's settings: fixed values here, the game's identities from ZeltoSettings.
struct ZeltoConsts {
    static const std::string& APP_ID();
    static int64_t app_ip(); // APP_ID as a number
    static const std::string& CLIENT_SECRET();
    static const std::string& APPS_FLYER_DEVKEY();
    static const std::string& APPLE_APP_ID();
    static const std::string& WEB_CLIENT_ID();
    static const std::string& SERVICE_STORE_PATH();

    static constexpr bool SERVICE_PARAMS_DEBUG = false;
    static constexpr bool SERVICE_TEST_DEVICE = false;
    static constexpr bool SERVICE_CRASH_REPORT_ENABLED = true;
    static constexpr bool SERVICE_LOCATION_TRACKING_ENABLED = false;
    // This switch and the next two go into the iOS part of the service parameters; the Android
    // part takes only the platform value.
    static constexpr bool SERVICE_AUTO_SHOW_IDFA_AT_STARTUP = true;
    static constexpr bool SERVICE_SHOULD_RESET_BADGE = true;
    static constexpr bool SERVICE_SHOW_AUTH_DIALOG_ALL_IOS_VERSIONS = false;
    static constexpr int SERVICE_ANDROID_PLATFORM = 1; // the SDK's value for Android
    static constexpr bool SDK_APPSFLYER_DEBUG = false;
    static constexpr bool SDK_APPSFLYER_FORWARD_METRICS = true;
    // Passed on as it stands, so the unit has to stay seconds.
    static constexpr float SDK_APPSFLYER_WAIT_FOR_ATT_USER_AUTH = 10; // seconds
    static constexpr const char* SDK_APPSFLYER_APP_INVITE_ONE_LINK_ID = "test_one_link_id";
    static constexpr bool SDK_APPLE_GAME_CENTER_SAUTO_START = true;
    static constexpr bool GDPR_WITH_ADVERTISING = false;
    static constexpr bool GDPR_ONLY_FOR_EU = false;
    static constexpr const char* GDPR_CUSTOM_HTML_PATH = "Assets/customGdpr.html";
    // The localization package's current language code.
    static std::string LANGUAGE_CODE();
    static constexpr bool GDPR_USE_DEFAULT_HTML() { return false; }
};

} // namespace GameServices::Zelto
