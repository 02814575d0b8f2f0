#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/EventFile.h"

namespace sdk {

// The publisher SDK's bridge to its second analytics service. Each tracked event is delivered as
// a line {"event": name, "properties": {...}} of the data folder's DELIVERY_FILE.
class AnalyticsBridge {
public:
    static constexpr const char* DELIVERY_FILE = "PublisherAnalyticsEvents.jsonl";

    void TrackEvent(const std::string& name, const nlohmann::ordered_json& properties);
    std::vector<nlohmann::ordered_json> Delivered() const { return _delivery.ReadAll(); }

private:
    EventFile _delivery{DELIVERY_FILE};
};

} // namespace sdk
