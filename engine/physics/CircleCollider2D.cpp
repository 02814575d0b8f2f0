/*
 * Supplies a single circle: its centre goes through the map, its radius is stretched by the longer
 * axis.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine2& toBody, std::vector<ColliderShape>& out) const {
    out.push_back({toBody.Apply(Offset()), _radius * toBody.MaxAxisLength(), {}});
}

} // namespace engine
