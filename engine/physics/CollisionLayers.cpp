/*
 * Keeps a name for each layer and a symmetric bit matrix of which layers collide. Setting a name
 * goes through the same lookup that callers use, which keeps names unique. Loading applies
 * settings to a copy through the ordinary setters, so their checks hold for files too, and
 * replaces the object only at the end.
 */
#include "engine/physics/CollisionLayers.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

CollisionLayers::CollisionLayers() {
    _names[DEFAULT_LAYER] = "Default";
    _collides.fill(~0u);
}

void CollisionLayers::CheckLayer(int layer) {
    if (layer < 0 || layer >= COUNT)
        throw std::out_of_range("Layer " + std::to_string(layer) + " is outside 0.." + std::to_string(COUNT - 1));
}

int CollisionLayers::NameToLayer(std::string_view name) const {
    // Unnamed layers store an empty string, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int i = 0; i < COUNT; ++i)
        if (_names[i] == name) return i;
    return -1;
}

const std::string& CollisionLayers::LayerToName(int layer) const {
    CheckLayer(layer);
    return _names[layer];
}

void CollisionLayers::SetLayerName(int layer, std::string name) {
    CheckLayer(layer);
    int existing = NameToLayer(name);
    // Clearing a name passes, because the lookup gives -1 for an empty one, and so does giving a
    // layer the name it already has.
    if (existing >= 0 && existing != layer)
        throw std::invalid_argument("Layer name '" + name + "' is already used by layer " + std::to_string(existing));
    _names[layer] = std::move(name);
}

bool CollisionLayers::IsIgnored(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return !Collide(a, b);
}

void CollisionLayers::SetIgnored(int a, int b, bool ignore) {
    CheckLayer(a);
    CheckLayer(b);
    if (ignore) {
        // Both rows change, since Collide reads row a only: ignoring 8 and 9 clears bit 9 of row 8
        // and bit 8 of row 9.
        _collides[a] &= ~(1u << b);
        _collides[b] &= ~(1u << a);
    } else {
        _collides[a] |= 1u << b;
        _collides[b] |= 1u << a;
    }
}

void CollisionLayers::Load(const nlohmann::json& settings) {
    if (!settings.is_object()) throw std::invalid_argument("Physics settings must be a JSON object");
    // Checked on a copy so a bad file changes nothing.
    CollisionLayers loaded = *this;
    if (auto it = settings.find("layers"); it != settings.end()) {
        if (!it->is_object()) throw std::invalid_argument("\"layers\" must map layer names to indices");
        // Catches two names for one index, such as A and B both at 8, where the second would
        // silently replace the first.
        std::array<bool, COUNT> named{};
        for (auto& [name, index] : it->items()) {
            if (!index.is_number_integer()) throw std::invalid_argument("Layer '" + name + "' needs an integer index");
            if (name.empty()) throw std::invalid_argument("A layer name is empty");
            int layer = index.get<int>();
            CheckLayer(layer);
            if (named[layer]) throw std::invalid_argument("Layer " + std::to_string(layer) + " is named twice");
            named[layer] = true;
            loaded.SetLayerName(layer, name);
        }
    }
    if (auto it = settings.find("ignoredCollisions"); it != settings.end()) {
        if (!it->is_array()) throw std::invalid_argument("\"ignoredCollisions\" must be a list of layer name pairs");
        for (const auto& pair : *it) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                throw std::invalid_argument("Each ignored collision is a pair of layer names");
            // Looked up in the copy, so pairs can use names the same settings define; this is why
            // layers are read first.
            int a = loaded.NameToLayer(pair[0].get<std::string>());
            int b = loaded.NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0)
                throw std::invalid_argument("Unknown layer in ignored collision [" + pair[0].get<std::string>() + ", " +
                                            pair[1].get<std::string>() + "]");
            // Pairs are only added here: those ignored before the load stay ignored.
            loaded.SetIgnored(a, b, true);
        }
    }
    *this = std::move(loaded);
}

} // namespace engine
