#pragma once
#include "engine/Math.h"

namespace engine {
class Transform;
}

namespace Core::Cheats {

// Maps points from one transform's local space into another's: `to`'s world-to-local after
// `from`'s local-to-world. The engine keeps no matrices, so the mapping holds the two transforms.
class SpaceMapping {
public:
    SpaceMapping(const engine::Transform& from, const engine::Transform& to) : _from(from), _to(to) {}
    engine::Vector3 MultiplyPoint(engine::Vector3 point) const;

private:
    const engine::Transform& _from;
    const engine::Transform& _to;
};

class TransformExtensions {
public:
    static SpaceMapping TransformTo(const engine::Transform& from, const engine::Transform& to) { return {from, to}; }
};

} // namespace Core::Cheats
