#pragma once
#include <array>
#include <vector>

#include <SDL.h>

#include "engine/render/SpriteLooks.h"

namespace engine {

// A colour as SDL takes it, its alpha times `alpha`, each part clamped to 0..1.
SDL_Color ToSdlColor(Color color, float alpha = 1);
// A look's colour tinted by an element's: part by part.
constexpr Color Tint(Color look, Color tint) {
    return {look.r * tint.r, look.g * tint.g, look.b * tint.b, look.a * tint.a};
}

// Fills the simple shapes the game is drawn with into one SDL renderer, in its pixels (origin
// top-left), blending by alpha.
class ShapePainter {
public:
    explicit ShapePainter(SDL_Renderer* renderer);

    // The shape stretched over a quad, given by its corners bottom-left, top-left, top-right,
    // bottom-right (any parallelogram: rotated, mirrored, sheared).
    void Fill(SpriteShape shape, const std::array<SDL_FPoint, 4>& quad, SDL_Color color);
    // A band along a polyline, with a width (pixels) and a colour at each of its points; points
    // on top of each other are skipped. Fewer than two distinct points draw nothing.
    void Band(const std::vector<SDL_FPoint>& points, const std::vector<float>& widths,
              const std::vector<SDL_Color>& colors);

private:
    void Rim(Vector2 origin, Vector2 across, Vector2 up, SDL_Color color);
    void BlendFor(Uint8 alpha);
    void Geometry();

    SDL_Renderer* _renderer;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

} // namespace engine
