#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A 2D affine map given by where it sends the origin and the two unit axes.
struct Affine2 {
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};

    Vector2 Apply(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    // How much the map stretches a circle at most (mirroring and skew aside).
    float MaxAxisLength() const { return std::max(axisX.Magnitude(), axisY.Magnitude()); }
    bool NearlyEquals(const Affine2& o) const {
        auto near = [](Vector2 a, Vector2 b) {
            return std::fabs(a.x - b.x) <= 1e-5f * (1 + std::fabs(a.x)) &&
                   std::fabs(a.y - b.y) <= 1e-5f * (1 + std::fabs(a.y));
        };
        return near(origin, o.origin) && near(axisX, o.axisX) && near(axisY, o.axisY);
    }
};

// One convex piece of a collider in the frame of the body that carries it:
// a circle when it has no points, else a convex polygon.
struct ColliderShape {
    Vector2 center;
    float radius = 0;
    std::vector<Vector2> points;
};

} // namespace engine
