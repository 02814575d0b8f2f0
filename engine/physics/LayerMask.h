#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer names and masks of the running engine's project layers (see CollisionLayers).
// A mask has bit n set for layer n.
class LayerMask {
public:
    static constexpr int EVERYTHING = -1;
    static constexpr int NOTHING = 0;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name throws std::invalid_argument.
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int Of(int layer) { return static_cast<int>(1u << layer); }
    static constexpr bool Contains(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1u; }
};

} // namespace engine
