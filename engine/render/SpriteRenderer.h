#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Shows a sprite, named by its picture, in the world: its colour (tint and alpha), the sorting layer and
// the order within it. The headless engine draws nothing; a renderer module may.
class SpriteRenderer : public Component {
public:
    std::string sprite; // empty: no picture
    Color color;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Shown: enabled, with a picture, on an active object.
    bool IsVisible() const { return IsActiveAndEnabled() && !sprite.empty(); }
};

} // namespace engine
