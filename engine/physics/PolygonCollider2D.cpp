/*
 * Splits an outline into convex pieces once, when the points are set; each shape build then shifts
 * the kept pieces by the offset before taking them into body space.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    _pieces = DecomposePolygon(_points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, std::vector<ColliderShape>& out) const {
    for (const auto& piece : _pieces) {
        ColliderShape shape;
        for (auto p : piece) shape.points.push_back(toBody.Apply(p + Offset()));
        out.push_back(std::move(shape));
    }
}

} // namespace engine
