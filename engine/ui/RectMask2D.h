#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Clips the UI below its object to its rectangle: parts outside are neither shown nor touched
// (a scrolling list's viewport).
class RectMask2D : public Component {
public:
    // Whether every active mask above `object` lets the screen point through.
    static bool PassesMasks(const GameObject& object, Vector2 screen);
};

} // namespace engine
