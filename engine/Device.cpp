#include "engine/Device.h"

#include "engine/Engine.h"
#include "engine/text/Culture.h"

namespace engine {
namespace {

struct DeviceModule : IEngineModule {
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter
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
