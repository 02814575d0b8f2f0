/*
 * Draws the world in two passes: the loaded scenes are walked to gather a flat list of visible
 * renderers, then that list is sorted and each item goes to the method for its kind. The camera,
 * pixel mapping, scale and game time are set at the start of a draw and read by the helpers, so
 * the helpers work only while a draw is running. Item pointers are used only within the draw that
 * collected them. Trail history is what carries over from frame to frame, keyed by the renderer's
 * address and pruned at the end of each draw.
 */
#include "engine/render/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RichText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

constexpr float INVISIBLE = 0.5f / 255; // alpha that rounds to nothing
constexpr int PARTICLE_DOTS = 8;
constexpr float PARTICLE_DOT = 0.25f;  // of the ring's size
constexpr float PARTICLE_TURNS = 0.5f; // a second
constexpr float TRAIL_STEP = 1e-4f;    // world units a trail's head must move to add a point
constexpr const char* DEFAULT_LAYER = "Default";

// The upright box around a quad that may be turned or mirrored. Corners (2,1), (0,3), (-2,1) and
// (0,-1) give x -2, y -1, width 4 and height 4.
SDL_FRect Bounds(const std::array<SDL_FPoint, 4>& quad) {
    float x0 = quad[0].x, y0 = quad[0].y, x1 = x0, y1 = y0;
    for (const auto& p : quad) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

WorldDrawer::WorldDrawer(ShapePainter& shapes, TextPainter& text, const SpriteLooks& looks,
                         std::vector<std::string> sortingLayers)
    : _shapes(shapes), _text(text), _looks(looks), _sortingLayers(std::move(sortingLayers)) {
    // The default layer must exist, since unknown names and the unlayered kinds fall back to it.
    // {"Back", "Default", "Front"} gives index 1; {"Back", "Front"} gets it inserted first, so it
    // has index 0 and is drawn behind both.
    auto found = std::find(_sortingLayers.begin(), _sortingLayers.end(), DEFAULT_LAYER);
    if (found == _sortingLayers.end()) found = _sortingLayers.insert(_sortingLayers.begin(), DEFAULT_LAYER);
    _defaultLayer = static_cast<int>(found - _sortingLayers.begin());
}

int WorldDrawer::LayerIndex(const std::string& name) const {
    auto found = std::find(_sortingLayers.begin(), _sortingLayers.end(), name);
    return found == _sortingLayers.end() ? _defaultLayer : static_cast<int>(found - _sortingLayers.begin());
}

// Needs _camera and _pixels set by Draw; the depth that comes with the screen point is dropped
// here.
SDL_FPoint WorldDrawer::Project(Vector3 world) const { return _pixels(_camera->WorldToScreenPoint(world).XY()); }

// Adds the object's renderers, then its children's, depth first. An inactive or destroyed object
// returns before its children, so its whole subtree is hidden. The order of the pushes matters:
// the sort is stable, so among items equal in layer, order and depth a label is drawn over the
// sprite of the same object.
void WorldDrawer::Collect(const GameObject& object, const Camera& camera) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // One depth, taken at the object's origin, serves all its renderers.
    const float depth = camera.WorldToScreenPoint(object.GetTransform().Position()).z;
    for (auto* sprite : object.GetComponents<SpriteRenderer>())
        if (sprite->IsVisible())
            _items.push_back({LayerIndex(sprite->sortingLayerName), sprite->sortingOrder, depth, Kind::SPRITE, sprite});
    for (auto* line : object.GetComponents<LineRenderer>())
        if (line->Enabled()) _items.push_back({_defaultLayer, 0, depth, Kind::LINE, line});
    for (auto* trail : object.GetComponents<TrailRenderer>())
        if (trail->Enabled()) _items.push_back({_defaultLayer, 0, depth, Kind::TRAIL, trail});
    for (auto* particles : object.GetComponents<ParticleSystem>())
        if (particles->Enabled() && particles->IsPlaying())
            _items.push_back({_defaultLayer, 0, depth, Kind::PARTICLES, particles});
    for (auto* label : object.GetComponents<RichTextWorld>())
        if (label->Enabled() && !label->GetText().empty())
            _items.push_back({_defaultLayer, 0, depth, Kind::LABEL, label});
    for (auto* child : object.Children()) Collect(*child, camera);
}

void WorldDrawer::Draw(const ScreenPixels& pixels) {
    _camera = Camera::Main();
    // Mark every trail unseen; DrawTrail sets the mark again, and whatever is still unmarked at
    // the end is erased.
    for (auto& [trail, memory] : _trails) memory.seen = false;
    // A size of zero would divide by zero in the scale below.
    if (_camera && _camera->OrthographicSize() > 0) {
        _pixels = pixels;
        // Half the screen's height spans OrthographicSize world units. A height of 1080 and a size
        // of 5 give 108 screen units per world unit, and a vertical scale of 2 makes that 216
        // pixels.
        _pixelsPerUnit = static_cast<float>(Screen::Get().Height()) / 2 / _camera->OrthographicSize() * pixels.scale.y;
        _now = Time::Get().GameTime();
        _items.clear();
        for (auto* scene : SceneManager::Get().LoadedScenes())
            for (auto* root : scene->Roots()) Collect(*root, *_camera);
        // Lower layers and orders go first, and a greater depth goes before a smaller one, so
        // nearer things cover farther ones. Stability keeps the hierarchy order for ties, which
        // would otherwise flicker.
        std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.depth > b.depth;
        });
        for (const auto& item : _items) {
            switch (item.kind) {
            case Kind::SPRITE: DrawSprite(static_cast<const SpriteRenderer&>(*item.renderer)); break;
            case Kind::LINE: DrawLine(static_cast<const LineRenderer&>(*item.renderer)); break;
            case Kind::TRAIL: {
                const auto& trail = static_cast<const TrailRenderer&>(*item.renderer);
                // Looking the trail up creates an empty memory the first time it is drawn.
                DrawTrail(trail, _trails[&trail]);
                break;
            }
            case Kind::PARTICLES: DrawParticles(static_cast<const ParticleSystem&>(*item.renderer)); break;
            case Kind::LABEL: DrawLabel(static_cast<const RichTextWorld&>(*item.renderer)); break;
            }
        }
    }
    // A trail not drawn this frame (gone, hidden, switched off) forgets where it has been.
    std::erase_if(_trails, [](const auto& entry) { return !entry.second.seen; });
    // The pointer is not kept between draws, when the camera could be destroyed.
    _camera = nullptr;
}

void WorldDrawer::DrawSprite(const SpriteRenderer& sprite) {
    const SpriteLook& look = _looks.Find(sprite.sprite);
    const Color color = Tint(look.color, sprite.color);
    // Returns before the label as well, so a sprite tinted to nothing shows no text either.
    if (color.a <= INVISIBLE) return;
    const Transform& transform = sprite.GetTransform();
    // Half sizes, because the quad is centred on the object's origin; its corners go round the
    // outline in order, from the lower left by way of the upper left.
    const float w = look.size.x / 2, h = look.size.y / 2;
    const std::array<SDL_FPoint, 4> quad{
        Project(transform.TransformPoint({-w, -h, 0})), Project(transform.TransformPoint({-w, h, 0})),
        Project(transform.TransformPoint({w, h, 0})), Project(transform.TransformPoint({w, -h, 0}))};
    _shapes.Fill(look.shape, quad, ToSdlColor(color));
    if (!look.label.empty())
        _text.DrawLabel(look.LabelOn(sprite.sprite), look.labelColor, Bounds(quad), sprite.color.a);
}

void WorldDrawer::DrawLine(const LineRenderer& line) {
    const int count = line.PositionCount();
    // Besides having no band to draw, a single point would make the division by count - 1 below a
    // division by zero.
    if (count < 2) return;
    std::vector<SDL_FPoint> points;
    std::vector<float> widths;
    std::vector<SDL_Color> colors;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to 1 by point index, not by length along the line. With five points, a width
        // going from 0.4 to 0 is 0.2 at the third, however the points are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back(Project(line.GetPosition(i)));
        widths.push_back((line.startWidth + (line.endWidth - line.startWidth) * t) * _pixelsPerUnit);
        colors.push_back(ToSdlColor(Color::Lerp(line.startColor, line.endColor, t)));
    }
    _shapes.Band(points, widths, colors);
}

void WorldDrawer::DrawTrail(const TrailRenderer& trail, Trail& memory) {
    // Set before the early return below, so a trail too short to draw still keeps its points.
    memory.seen = true;
    // A changed count of clears means the trail was cleared since the last draw, so the remembered
    // path no longer holds.
    if (memory.clears != trail.Clears()) {
        memory.clears = trail.Clears();
        memory.points.clear();
    }
    const Vector3 head = trail.GetTransform().Position();
    // Points are stored in world space, oldest first, and projected afresh each frame, so they
    // stay put when the camera moves. A trail that stops emitting gains no points, but its old
    // ones still age out below.
    if (trail.emitting &&
        (memory.points.empty() || Vector3::Distance(memory.points.back().position, head) > TRAIL_STEP))
        memory.points.push_back({head, _now});
    while (!memory.points.empty() && _now - memory.points.front().time > trail.time) memory.points.pop_front();
    // The check on the time also guards the division by it in the loop.
    if (memory.points.size() < 2 || trail.time <= 0) return;
    std::vector<SDL_FPoint> points;
    std::vector<float> widths;
    std::vector<SDL_Color> colors;
    for (const auto& point : memory.points) {
        // With a time of 2 seconds, a point left 0.5 seconds ago has age 0.25, a quarter of the
        // way to the end width and colour.
        const float age = std::clamp((_now - point.time) / trail.time, 0.0f, 1.0f); // 0 at the head
        points.push_back(Project(point.position));
        widths.push_back((trail.startWidth + (trail.endWidth - trail.startWidth) * age) * _pixelsPerUnit);
        colors.push_back(ToSdlColor(Color::Lerp(trail.startColor, trail.endColor, age)));
    }
    _shapes.Band(points, widths, colors);
}

void WorldDrawer::DrawParticles(const ParticleSystem& particles) {
    const GameObject& object = particles.Owner();
    const SpriteLook& look = _looks.Find("Particles/" + object.Name());
    if (look.color.a <= INVISIBLE) return;
    const Transform& transform = particles.GetTransform();
    // A look 4 units wide gives a ring of radius 2 and dots 1 unit across, so dot, the half side,
    // is 0.5.
    const float radius = look.size.x / 2, dot = look.size.x * PARTICLE_DOT / 2;
    // Half a turn a second, in radians: the ring comes round every 2 seconds.
    const float turn = _now * PARTICLE_TURNS * 2 * 3.14159265f;
    for (int i = 0; i < PARTICLE_DOTS; ++i) {
        const float a = turn + 2 * 3.14159265f * static_cast<float>(i) / PARTICLE_DOTS;
        const Vector3 at{radius * std::cos(a), radius * std::sin(a), 0};
        // The corners are offset before the transform, so the dots scale and turn with the object,
        // while the ring's own turning moves their centres without spinning them.
        _shapes.Fill(look.shape,
                     {Project(transform.TransformPoint(at + Vector3{-dot, -dot})),
                      Project(transform.TransformPoint(at + Vector3{-dot, dot})),
                      Project(transform.TransformPoint(at + Vector3{dot, dot})),
                      Project(transform.TransformPoint(at + Vector3{dot, -dot}))},
                     ToSdlColor(look.color));
    }
}

void WorldDrawer::DrawLabel(const RichTextWorld& label) {
    Color base = label.GetColor();
    const float alpha = base.a;
    if (alpha <= INVISIBLE) return;
    // The alpha is handed to DrawAt on its own, so the base colour goes into the parser opaque;
    // otherwise the alpha would be in both.
    base.a = 1;
    const Transform& transform = label.GetTransform();
    // A flipped object has a negative scale, hence the absolute value. Font size 20 at scale -0.5
    // is 1 unit high, or 108 pixels at 108 pixels per unit.
    const float height = label.FontSize() * UNITS_PER_FONT_SIZE * std::fabs(transform.LossyScale().y);
    _text.DrawAt(ParseRichText(label.GetText(), base), static_cast<int>(std::lround(height * _pixelsPerUnit)),
                 Project(transform.Position()), alpha);
}

} // namespace engine
