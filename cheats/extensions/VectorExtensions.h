#pragma once
#include "engine/Math.h"

namespace Core::Cheats {

// Copies of a two-component vector with one coordinate replaced.
class VectorExtensions {
public:
    static engine::Vector2 WithX(engine::Vector2 v, float x) { return {x, v.y}; }
    static engine::Vector2 WithY(engine::Vector2 v, float y) { return {v.x, y}; }
};

} // namespace Core::Cheats
