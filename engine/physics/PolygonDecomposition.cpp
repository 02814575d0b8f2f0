/*
 * Turns an outline into convex pieces: DecomposePolygon drops repeats, makes the winding
 * counter-clockwise and then picks a way. Convex outlines go to Fans, concave ones to ear clipping
 * in Triangulate, and crossing or unclippable ones to their hull. The order counts: the turn tests
 * in IsConvex, InTriangle and Triangulate rely on the winding, and IsConvex also needs crossings
 * ruled out first, since a star can turn left throughout.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies left of the line from o to
// a. With o (0,0), a (1,0) and b (0,1) it gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

std::vector<Vector2> DropRepeats(const std::vector<Vector2>& outline) {
    std::vector<Vector2> points;
    for (auto p : outline)
        if (points.empty() || Vector2::Distance(points.back(), p) > 1e-6f) points.push_back(p);
    while (points.size() > 1 && Vector2::Distance(points.front(), points.back()) <= 1e-6f) points.pop_back();
    return points;
}

// The signs are strict, so segments that merely touch or lie along each other do not count as
// crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool SelfCrossing(const std::vector<Vector2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing edge
            if (SegmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

bool IsConvex(const std::vector<Vector2>& p) { // counter-clockwise input
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return true;
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vector2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper half walks back from the point before the last; the bound in lower keeps it from
    // popping the finished lower half.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // The walk ends on the starting point again, so that copy is cut off.
    hull.resize(k - 1);
    return hull;
}

std::vector<std::vector<Vector2>> Fans(const std::vector<Vector2>& convex) {
    const int n = static_cast<int>(convex.size());
    if (n < 3) return {};
    if (n <= MAX_POLYGON_VERTICES) return {convex};
    std::vector<std::vector<Vector2>> pieces;
    // The pieces share vertex 0 and a diagonal: ten vertices give 0 to 7, then 0, 7, 8, 9.
    for (int i = 1; i < n - 1; i += MAX_POLYGON_VERTICES - 2) {
        std::vector<Vector2> piece{convex[0]};
        for (int j = i; j <= std::min(i + MAX_POLYGON_VERTICES - 2, n - 1); ++j) piece.push_back(convex[j]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon; false when no ear is left to cut.
bool Triangulate(std::vector<Vector2> p, std::vector<std::vector<Vector2>>& triangles) {
    while (p.size() > 3) {
        const size_t n = p.size();
        bool cut = false;
        for (size_t i = 0; i < n && !cut; ++i) {
            Vector2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            float turn = Cross(a, b, c);
            if (turn == 0) { // a straight vertex adds nothing
                p.erase(p.begin() + static_cast<long>(i));
                cut = true;
                break;
            }
            if (turn < 0) continue;
            bool empty = true;
            // A corner with another vertex inside or on its triangle is not cut. In (0,0), (4,0),
            // (1,1), (0,4) the corner at (0,0) is blocked by (1,1), so the one at (4,0) goes
            // first.
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) return false;
    }
    // A flat remainder has no area and is left out.
    if (Cross(p[0], p[1], p[2]) > 0) triangles.push_back(p);
    return true;
}

} // namespace

float SignedArea2(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::vector<Vector2>> DecomposePolygon(const std::vector<Vector2>& outline) {
    auto points = DropRepeats(outline);
    if (points.size() < 3) return {};
    if (SignedArea2(points) < 0) std::reverse(points.begin(), points.end());
    if (SelfCrossing(points)) return Fans(ConvexHull(points));
    if (IsConvex(points)) return Fans(points);
    std::vector<std::vector<Vector2>> triangles;
    // Triangulate works on its own copy, so the points are still whole for the hull; triangles cut
    // before a failure are dropped.
    if (!Triangulate(points, triangles)) return Fans(ConvexHull(points));
    return triangles;
}

} // namespace engine
