/*
 * Clamps the sides to zero or more and supplies the box as one polygon of four corners around the
 * offset, counter-clockwise from the lower left before mapping.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine2& toBody, std::vector<ColliderShape>& out) const {
    Vector2 c = Offset(), h = _size * 0.5f;
    out.push_back({{},
                   0,
                   {toBody.Apply({c.x - h.x, c.y - h.y}), toBody.Apply({c.x + h.x, c.y - h.y}),
                    toBody.Apply({c.x + h.x, c.y + h.y}), toBody.Apply({c.x - h.x, c.y + h.y})}});
}

} // namespace engine
