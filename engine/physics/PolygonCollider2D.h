#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An outline of any number of points, either winding. A concave outline is split into
// convex pieces; a self-crossing one collides as its convex hull.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(const Affine2& toBody, std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vector2> _points;
    std::vector<std::vector<Vector2>> _pieces;
};

} // namespace engine
