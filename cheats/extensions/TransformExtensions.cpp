/*
 * Takes a point through world space, reading both transforms at each call, so they must outlive
 * the mapping.
 */
#include "cheats/extensions/TransformExtensions.h"

#include "engine/Transform.h"

namespace Core::Cheats {

engine::Vector3 SpaceMapping::MultiplyPoint(engine::Vector3 point) const {
    return _to.InverseTransformPoint(_from.TransformPoint(point));
}

} // namespace Core::Cheats
