#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/EventFile.h"
#include "sdk/publisher/PublisherDelegates.h"

namespace sdk {

// The publisher SDK's install-attribution module. Its events are delivered as lines
// {"event": name, "properties": {...}} of the data folder's DELIVERY_FILE.
class AttributionModule {
public:
    static constexpr const char* DELIVERY_FILE = "AttributionEvents.jsonl";

    // The delegate hears at once how this install came about (the stand-in knows only organic
    // installs) and, on iOS, is asked for the tracking authorisation; it is not kept.
    void SetDelegate(IAttributionDelegate& attributionDelegate);
    // The id the game's user is known by to the attribution service; empty until a user id is set.
    const std::string& CustomerUserId() const { return _customerUserId; }
    void SetCustomerUserId(std::string id) { _customerUserId = std::move(id); }
    void SendEvent(const std::string& name, const nlohmann::ordered_json& properties);

    int DelegatesSet() const { return _delegatesSet; }
    std::vector<nlohmann::ordered_json> Delivered() const { return _delivery.ReadAll(); }

private:
    std::string _customerUserId;
    int _delegatesSet = 0;
    EventFile _delivery{DELIVERY_FILE};
};

} // namespace sdk
