#pragma once
#include <optional>

#include "engine/Engine.h"
#include "sdk/publisher/AnalyticsBridge.h"
#include "sdk/publisher/AttributionModule.h"
#include "sdk/publisher/PublisherDelegates.h"
#include "sdk/publisher/PublisherParams.h"
#include "sdk/publisher/UserModule.h"

namespace sdk {

// The publisher's mobile SDK stand-in: started once with its parameters, it carries the
// attribution module, the user module and the bridge to its second analytics service.
// Delegates are called inside the calls that hand them over and are not kept.
class PublisherSdk final : public engine::IEngineModule {
public:
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter

    explicit PublisherSdk(engine::Engine& engine);
    // The running engine's SDK.
    static PublisherSdk& Instance();

    // The delegate hears at once that the server's data (the stand-in has none: "{}") arrived.
    // A second call is ignored with a warning.
    void Initialize(const ServiceParams& service, const ExternalSdkParams& external, IServerDataDelegate& serverData);

    AttributionModule& Attribution() { return _attribution; }
    UserModule& User() { return _user; }
    AnalyticsBridge& Analytics() { return _analytics; }

    bool IsInitialized() const { return _service.has_value(); }
    // The parameters it was started with; nothing before Initialize.
    const std::optional<ServiceParams>& Service() const { return _service; }
    const std::optional<ExternalSdkParams>& External() const { return _external; }

private:
    std::optional<ServiceParams> _service;
    std::optional<ExternalSdkParams> _external;
    AttributionModule _attribution;
    UserModule _user{_attribution};
    AnalyticsBridge _analytics;
};

} // namespace sdk
