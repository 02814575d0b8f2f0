/*
 * Stores the analytics settings and, once Init has supplied a key, appends each logged event to
 * the delivery record.
 */
#include "sdk/analytics/AnalyticsSdk.h"

#include <stdexcept>

#include "engine/Log.h"

namespace sdk {

AnalyticsSdk::AnalyticsSdk(engine::Engine&) {}

AnalyticsSdk& AnalyticsSdk::Instance() { return engine::Engine::Current().Module<AnalyticsSdk>(); }

void AnalyticsSdk::SetServerUrl(const std::string& address) { _serverUrl = address; }

void AnalyticsSdk::SetLogging(bool enabled) { _logging = enabled; }

void AnalyticsSdk::TrackSessionEvents(bool enabled) { _sessionEvents = enabled; }

void AnalyticsSdk::Init(const std::string& apiKey) {
    if (apiKey.empty()) throw std::invalid_argument("AnalyticsSdk::Init: the API key is empty");
    _apiKey = apiKey;
}

void AnalyticsSdk::LogEvent(const std::string& name, const nlohmann::ordered_json& properties) {
    if (!IsInitialized()) {
        // Early events are dropped, not queued, so a later Init does not bring them back.
        engine::Log::Warning("[AnalyticsSdk] '" + name + "' logged before Init; dropped");
        return;
    }
    _delivery.Append(name, properties);
    // Logged after the append, so an event whose append throws leaves no log line.
    if (_logging) engine::Log::Info("[AnalyticsSdk] " + name);
}

} // namespace sdk
