/*
 * Answers each delegate inside SetDelegate, conversion data before the iOS tracking request, and
 * appends events to the delivery file whether or not a delegate or user id was set.
 */
#include "sdk/publisher/AttributionModule.h"

#include "engine/Application.h"

namespace sdk {

void AttributionModule::SetDelegate(IAttributionDelegate& attributionDelegate) {
    ++_delegatesSet;
    attributionDelegate.OnConversionDataReceived({{"af_status", "Organic"}});
    if (engine::Application::Platform() == engine::RuntimePlatform::IOS)
        attributionDelegate.CheckZeltoIDFATrackingAuthorization();
}

void AttributionModule::SendEvent(const std::string& name, const nlohmann::ordered_json& properties) {
    _delivery.Append(name, properties);
}

} // namespace sdk
