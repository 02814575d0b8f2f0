/*
 * Passes tracked events straight to the event file, holding no queue.
 */
#include "sdk/publisher/AnalyticsBridge.h"

namespace sdk {

void AnalyticsBridge::TrackEvent(const std::string& name, const nlohmann::ordered_json& properties) {
    _delivery.Append(name, properties);
}

} // namespace sdk
