#pragma once
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace CodeBase::Infrastructure::AssetManagement {

// Where a template copy is placed: world position, rotation (degrees about z, the engine being 2D)
// and the parent (none: a root of the active scene).
struct Properties {
    engine::Vector3 pos;
    float rotation;
    engine::Transform* parent;

    Properties(engine::Vector3 pos, float rotation, engine::Transform* parent)
        : pos(pos), rotation(rotation), parent(parent) {}
};

} // namespace CodeBase::Infrastructure::AssetManagement
