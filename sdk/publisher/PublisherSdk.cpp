/*
 * Stores both parameter sets before calling the delegate, so a delegate that looks back at the SDK
 * already finds it initialized; the stored service parameters double as the flag that turns a
 * second call away.
 */
#include "sdk/publisher/PublisherSdk.h"

#include "engine/Log.h"

namespace sdk {

PublisherSdk::PublisherSdk(engine::Engine&) {}

PublisherSdk& PublisherSdk::Instance() { return engine::Engine::Current().Module<PublisherSdk>(); }

void PublisherSdk::Initialize(const ServiceParams& service, const ExternalSdkParams& external,
                              IServerDataDelegate& serverData) {
    if (IsInitialized()) {
        engine::Log::Warning("[PublisherSdk] Initialize called again; ignored");
        return;
    }
    _service = service;
    _external = external;
    serverData.OnServerDataLoaded("{}");
}

} // namespace sdk
