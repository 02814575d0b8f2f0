#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

// Box2D takes convex polygons of at most this many vertices.
constexpr int MAX_POLYGON_VERTICES = 8;

// Splits a polygon outline (either winding) into convex pieces of at most MAX_POLYGON_VERTICES:
// a convex outline into fans, a concave one into triangles. A self-crossing outline falls back to
// its convex hull. Repeated points are dropped; fewer than three distinct points give no pieces.
std::vector<std::vector<Vector2>> DecomposePolygon(const std::vector<Vector2>& outline);

// Twice the signed area (positive counter-clockwise).
float SignedArea2(const std::vector<Vector2>& polygon);

} // namespace engine
