#include "engine/Device.h"

#include <climits>

#include "engine/Engine.h"
#include "engine/text/Culture.h"

namespace engine {
namespace {

struct DeviceModule : IEngineModule {
    // Has no frame work; last in order, so that making it mid-frame moves no other module.
    static constexpr int ORDER = INT_MAX;
    explicit DeviceModule(Engine&) {}
    DeviceInfo info;
};

} // namespace

const DeviceInfo& Device::Info() { return Engine::Current().Module<DeviceModule>().info; }

void Device::Set(DeviceInfo info) {
    Culture::Get(info.cultureName); // throws for an unknown culture
    Engine::Current().Module<DeviceModule>().info = std::move(info);
}

} // namespace engine
