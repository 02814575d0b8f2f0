#include "sdk/publisher/UserModule.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "sdk/publisher/AttributionModule.h"

namespace sdk {

std::string UserModule::GenerateUserId() {
    ++_generated;
    if (_nextId) {
        std::string id = std::move(*_nextId);
        _nextId.reset();
        return id;
    }
    // A generator of its own, so that the game's random draws stay as they are; seeded from the
    // wall clock as well, so that two installs do not share an id.
    auto& engine = engine::Engine::Current();
    const auto ticks = static_cast<uint64_t>(engine.Clock().UtcNowTicks());
    engine::RandomGenerator random(engine.GetSettings().randomSeed ^ static_cast<uint32_t>(ticks ^ (ticks >> 32)) ^
                                   static_cast<uint32_t>(_generated));
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", random.NextUInt32());
        id += part;
    }
    return id;
}

void UserModule::SetUserId(const std::string& id) {
    _userId = id;
    _attribution.SetCustomerUserId(id);
}

} // namespace sdk
