#pragma once
#include <string>

namespace sdk {

// What the publisher SDK is started with: the service's own parameters ...
struct ServiceParams {
    std::string appId;
    std::string clientSecret;
    bool debug = false;
    bool testDevice = false;
    bool crashReportEnabled = false;
    bool locationTrackingEnabled = false;
    struct Ios {
        bool autoShowIdfaAtStartup = false;
        bool shouldResetBadge = false;
        std::string storePath;
        bool showAuthDialogAllIosVersions = false;
    } ios;
    struct Android {
        int platform = 0;
    } android;
};

// ... and those of the outside SDKs it carries.
struct ExternalSdkParams {
    struct AppsFlyer {
        std::string devKey;
        std::string appleAppId;
        bool debug = false;
        bool forwardMetrics = false;
        float waitForAttUserAuth = 0; // seconds
        std::string appInviteOneLinkId;
    } appsFlyer;
    struct GameCenter {
        bool autoStartOnLaunch = false;
    } gameCenter;
};

} // namespace sdk
