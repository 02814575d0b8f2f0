/*
 * Answers questions about layer names and masks from the layers the physics module holds at the
 * time of the call.
 */
#include "engine/physics/LayerMask.h"

#include <stdexcept>

#include "engine/physics/PhysicsModule.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) { return PhysicsModule::Get().Layers().NameToLayer(name); }

std::string LayerMask::LayerToName(int layer) { return PhysicsModule::Get().Layers().LayerToName(layer); }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    const auto& layers = PhysicsModule::Get().Layers();
    int mask = NOTHING;
    for (auto name : names) {
        int layer = layers.NameToLayer(name);
        if (layer < 0) throw std::invalid_argument("Unknown layer '" + std::string(name) + "'");
        // Names on layers 0 and 8 give 1 | 256 = 257; a repeated name changes nothing.
        mask |= Of(layer);
    }
    return mask;
}

} // namespace engine
