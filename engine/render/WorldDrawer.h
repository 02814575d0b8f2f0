#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/render/ScreenPixels.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteLooks.h"
#include "engine/render/TextPainter.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class LineRenderer;
class ParticleSystem;
class RichTextWorld;
class SpriteRenderer;
class TrailRenderer;

// Draws the world as the main camera (Camera::Main) sees it, reading the engine's model only:
// - sprite renderers: their sprite's look (SpriteLooks: shape, colour, label, size in world
//   units) tinted by their colour, centred on their object and turned and scaled with it;
// - line renderers: a band through their points, widths and colours running from start to end;
// - trail renderers: a band through where their object has been for the trail's time (game time),
//   from the start width and colour at the object to the end ones; this drawer remembers the
//   points, and a trail cleared or switched off starts afresh;
// - playing particle systems: a ring of dots in the look of "Particles/<object name>" (a
//   "Particles/*" row covers them all), turning with game time;
// - world labels (RichTextWorld): their text upright and unwrapped, centred on their object, in
//   their colour with their rich-text colours; a line is the font size in tenths of a world unit
//   high (36: 3.6 units), times the object's height scale.
// Renderers are drawn by sorting layer (the order given), then order in layer, then the farthest
// first, then in hierarchy order. Lines, trails, particles and labels are in the "Default" layer at
// order 0, as is a sprite in a layer not given; so a label on or below the object of such a sprite,
// at its depth, is drawn over it. Without a main camera the world is not drawn.
class WorldDrawer {
public:
    WorldDrawer(ShapePainter& shapes, TextPainter& text, const SpriteLooks& looks,
                std::vector<std::string> sortingLayers);

    void Draw(const ScreenPixels& pixels);

private:
    static constexpr float UNITS_PER_FONT_SIZE = 0.1f; // a world label's line height per font size

    enum class Kind { SPRITE, LINE, TRAIL, PARTICLES, LABEL };
    struct Item {
        int layer;
        int order;
        float depth;
        Kind kind;
        const Component* renderer;
    };
    struct TrailPoint {
        Vector3 position;
        float time;
    };
    struct Trail {
        std::deque<TrailPoint> points;
        int clears = 0;
        bool seen = false;
    };

    void Collect(const GameObject& object, const Camera& camera);
    int LayerIndex(const std::string& name) const;
    SDL_FPoint Project(Vector3 world) const;
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawLine(const LineRenderer& line);
    void DrawTrail(const TrailRenderer& trail, Trail& memory);
    void DrawParticles(const ParticleSystem& particles);
    void DrawLabel(const RichTextWorld& label);

    ShapePainter& _shapes;
    TextPainter& _text;
    const SpriteLooks& _looks;
    std::vector<std::string> _sortingLayers;
    int _defaultLayer = 0;
    std::vector<Item> _items;
    std::map<const TrailRenderer*, Trail> _trails;
    const Camera* _camera = nullptr;
    ScreenPixels _pixels;
    float _pixelsPerUnit = 0; // renderer pixels per world unit, upright
    float _now = 0;           // game time
};

} // namespace engine
