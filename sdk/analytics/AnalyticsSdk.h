#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "sdk/EventFile.h"

namespace sdk {

// The analytics SDK's stand-in. Every event logged after Init is delivered at once as one line
// {"event": name, "properties": {...}} of the data folder's DELIVERY_FILE, the properties in the
// order given. The API key is kept for the transport and never written anywhere.
class AnalyticsSdk final : public engine::IEngineModule {
public:
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter
    static constexpr const char* DELIVERY_FILE = "AnalyticsEvents.jsonl";

    explicit AnalyticsSdk(engine::Engine& engine);
    // The running engine's shared instance.
    static AnalyticsSdk& Instance();

    void SetServerUrl(const std::string& address);
    // When on, each logged event also writes a line with its name to the engine's log.
    void SetLogging(bool enabled);
    void TrackSessionEvents(bool enabled);
    void Init(const std::string& apiKey);
    // An object of properties; an event before Init is dropped with a warning.
    void LogEvent(const std::string& name, const nlohmann::ordered_json& properties);

    const std::string& ServerUrl() const { return _serverUrl; }
    bool Logging() const { return _logging; }
    bool SessionEventsTracked() const { return _sessionEvents; }
    bool IsInitialized() const { return !_apiKey.empty(); }
    // The events delivered so far, read back from the delivery file.
    std::vector<nlohmann::ordered_json> Delivered() const { return _delivery.ReadAll(); }

private:
    std::string _serverUrl;
    bool _logging = false;
    bool _sessionEvents = false;
    std::string _apiKey;
    EventFile _delivery{DELIVERY_FILE};
};

} // namespace sdk
