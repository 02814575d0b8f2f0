#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The project's 32 object layers: their names and which pairs of layers collide.
// Layer 0 is "Default"; every pair collides until told otherwise.
class CollisionLayers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT_LAYER = 0;

    CollisionLayers();

    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const;
    // Empty for an unnamed layer.
    const std::string& LayerToName(int layer) const;
    // Names a layer (an empty name clears it). Throws on a bad index or a name already in use elsewhere.
    void SetLayerName(int layer, std::string name);

    bool Collide(int a, int b) const { return (_collides[a] >> b) & 1u; }
    bool IsIgnored(int a, int b) const;
    void SetIgnored(int a, int b, bool ignore);

    // Reads {"layers": {"Player": 8, ...}, "ignoredCollisions": [["Player", "Enemy"], ...]};
    // missing sections keep the current values. Throws std::invalid_argument on bad content.
    void Load(const nlohmann::json& settings);

    static void CheckLayer(int layer);

private:
    std::array<std::string, COUNT> _names;
    std::array<uint32_t, COUNT> _collides; // bit b of row a: layers a and b collide
};

} // namespace engine
