#include "engine/render/ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {
namespace {

constexpr int ELLIPSE_POINTS = 40;
constexpr int CORNER_POINTS = 6;
constexpr float CORNER_RADIUS = 0.22f;  // of the shorter side
constexpr float MAX_CORNER_RADIUS = 30; // pixels: big panels are not pills
constexpr float FRAME_WIDTH = 0.07f;    // of the shorter side
constexpr float MIN_FRAME_WIDTH = 2;    // pixels
constexpr float PI = 3.14159265f;
constexpr float SAME_POINT = 0.01f; // pixels

// The outline of a shape in the unit square (u along the bottom edge, v up the left one), first
// point its middle for a fan. `size` is the square's size in pixels.
std::vector<Vector2> Outline(SpriteShape shape, Vector2 size) {
    std::vector<Vector2> points{{0.5f, 0.5f}};
    switch (shape) {
    case SpriteShape::FRAME: // drawn as a rim, not a fan
    case SpriteShape::RECT: points.insert(points.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}}); break;
    case SpriteShape::DIAMOND: points.insert(points.end(), {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}); break;
    case SpriteShape::ELLIPSE:
        for (int i = 0; i < ELLIPSE_POINTS; ++i) {
            const float a = 2 * PI * static_cast<float>(i) / ELLIPSE_POINTS;
            points.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        break;
    case SpriteShape::ROUNDED: {
        // Round corners of one radius in pixels, whatever the rectangle's proportions.
        const float radius = std::min(MAX_CORNER_RADIUS, CORNER_RADIUS * std::min(size.x, size.y));
        if (radius <= 0) return Outline(SpriteShape::RECT, size);
        const Vector2 r{radius / size.x, radius / size.y};
        const Vector2 centres[4] = {{1 - r.x, 1 - r.y}, {r.x, 1 - r.y}, {r.x, r.y}, {1 - r.x, r.y}};
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= CORNER_POINTS; ++i) {
                const float a = PI / 2 * (static_cast<float>(corner) + static_cast<float>(i) / CORNER_POINTS);
                points.push_back({centres[corner].x + r.x * std::cos(a), centres[corner].y + r.y * std::sin(a)});
            }
        break;
    }
    }
    return points;
}

Vector2 Of(SDL_FPoint p) { return {p.x, p.y}; }
SDL_FPoint Of(Vector2 v) { return {v.x, v.y}; }

} // namespace

SDL_Color ToSdlColor(Color c, float alpha) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)};
}

ShapePainter::ShapePainter(SDL_Renderer* renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void ShapePainter::Fill(SpriteShape shape, const std::array<SDL_FPoint, 4>& quad, SDL_Color color) {
    Vector2 origin = Of(quad[0]), across = Of(quad[3]) - origin;
    const Vector2 up = Of(quad[1]) - origin;
    if (across.x * up.y - across.y * up.x > 0) {
        // Mirrored (pixels count y down): the shapes are symmetric, so run across the other way and
        // keep one winding, which SDL's software renderer fills reliably.
        origin = Of(quad[3]);
        across = across * -1;
    }
    if (shape == SpriteShape::RECT && across.y == 0 && up.x == 0) {
        // Upright rectangles (most of a screen) take the renderer's fast path.
        const SDL_FRect rect{std::min(quad[0].x, quad[2].x), std::min(quad[0].y, quad[2].y),
                             std::fabs(quad[2].x - quad[0].x), std::fabs(quad[2].y - quad[0].y)};
        BlendFor(color.a);
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(_renderer, &rect);
        return;
    }
    _vertices.clear();
    _indices.clear();
    if (shape == SpriteShape::FRAME) {
        Rim(origin, across, up, color);
        return;
    }
    const auto outline = Outline(shape, {across.Magnitude(), up.Magnitude()});
    for (const auto& p : outline) _vertices.push_back({Of(origin + across * p.x + up * p.y), color, {0, 0}});
    // The fan's even triangles, then its odd ones: SDL's software renderer takes two neighbouring
    // triangles that look like an upright rectangle for one and fills their bounding box, which
    // turns a diamond's halves into squares.
    const int rim = static_cast<int>(outline.size()) - 1;
    for (int parity = 0; parity < 2; ++parity)
        for (int i = parity; i < rim; i += 2) _indices.insert(_indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
    Geometry();
}

void ShapePainter::Rim(Vector2 origin, Vector2 across, Vector2 up, SDL_Color color) {
    // Four corners outside, four inside; the rim is the four quads between them.
    const float width = across.Magnitude(), height = up.Magnitude();
    if (width <= 0 || height <= 0) return;
    const float rim = std::max(MIN_FRAME_WIDTH, FRAME_WIDTH * std::min(width, height));
    const Vector2 inset{std::min(0.5f, rim / width), std::min(0.5f, rim / height)};
    const Vector2 corners[8] = {{0, 0},
                                {0, 1},
                                {1, 1},
                                {1, 0},
                                {inset.x, inset.y},
                                {inset.x, 1 - inset.y},
                                {1 - inset.x, 1 - inset.y},
                                {1 - inset.x, inset.y}};
    for (const auto& p : corners) _vertices.push_back({Of(origin + across * p.x + up * p.y), color, {0, 0}});
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        _indices.insert(_indices.end(), {side, next, 4 + side, next, 4 + next, 4 + side});
    }
    Geometry();
}

void ShapePainter::Band(const std::vector<SDL_FPoint>& points, const std::vector<float>& widths,
                        const std::vector<SDL_Color>& colors) {
    std::vector<size_t> kept;
    for (size_t i = 0; i < points.size(); ++i)
        if (kept.empty() || Vector2::Distance(Of(points[i]), Of(points[kept.back()])) > SAME_POINT) kept.push_back(i);
    if (kept.size() < 2) return;
    _vertices.clear();
    _indices.clear();
    for (size_t k = 0; k < kept.size(); ++k) {
        // Each point's side step is across the mean of its two segments' directions.
        const Vector2 at = Of(points[kept[k]]);
        const Vector2 before = Of(points[kept[k > 0 ? k - 1 : k]]),
                      after = Of(points[kept[k + 1 < kept.size() ? k + 1 : k]]);
        Vector2 along = after - before;
        along = along * (1 / along.Magnitude());
        const Vector2 side = Vector2{-along.y, along.x} * (widths[kept[k]] / 2);
        const SDL_Color color = colors[kept[k]];
        _vertices.push_back({Of(at + side), color, {0, 0}});
        _vertices.push_back({Of(at - side), color, {0, 0}});
        if (k > 0) {
            const int a = static_cast<int>(2 * k) - 2;
            _indices.insert(_indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    Geometry();
}

void ShapePainter::BlendFor(Uint8 alpha) {
    // Opaque shapes need no blending, which is most of the cost of filling in software.
    SDL_SetRenderDrawBlendMode(_renderer, alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void ShapePainter::Geometry() {
    BlendFor(std::all_of(_vertices.begin(), _vertices.end(),
                         [](const SDL_Vertex& v) { return v.color.a == SDL_ALPHA_OPAQUE; })
                 ? SDL_ALPHA_OPAQUE
                 : 0);
    SDL_RenderGeometry(_renderer, nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
}

} // namespace engine
