#pragma once
#include <map>
#include <string>

namespace sdk {

// Told by the publisher SDK when its server's data for the game has arrived.
class IServerDataDelegate {
public:
    virtual ~IServerDataDelegate() = default;
    virtual void OnServerDataLoaded(const std::string& json) = 0;
};

// Told by the attribution module how the install came about.
class IAttributionDelegate {
public:
    virtual ~IAttributionDelegate() = default;
    virtual void OnConversionDataReceived(const std::map<std::string, std::string>& data) = 0;
    virtual void OnAppOpenAttribution(const std::map<std::string, std::string>& data) = 0;
    // Asked on iOS whether the player allowed tracking.
    virtual void CheckZeltoIDFATrackingAuthorization() = 0;
};

} // namespace sdk
