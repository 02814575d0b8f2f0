/*
 * Derives a rectangle from the anchors, pivot and size delta, and maps it to and from the screen.
 * Sizes are computed on demand from the parent's rectangle, up the chain until a root canvas or an
 * object without a rectangle ends it. The anchored position is not stored either: it is the
 * Transform's local position minus the anchor point. Each layout setter therefore goes through
 * KeepAnchoredPositions, which reads the positions, makes the change and writes them back.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

Rect LocalRectOf(const GameObject* object) {
    if (!object) return {};
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->RootRect();
    if (auto* rect = object->GetComponent<RectTransform>()) return rect->LocalRect();
    return {};
}

// Outside a canvas, world space is taken as a root canvas's with an identity transform.
Vector2 WorldToScreen(const GameObject& object, Vector3 world) {
    if (auto* canvas = Canvas::RootOf(object)) return canvas->WorldToScreenPoint(world);
    // Puts the world origin at the screen's centre: on a 1080x1920 screen, world (0, 0) becomes
    // (540, 960).
    return world.XY() + Screen::Get().Size() / 2;
}

Vector3 ScreenToWorld(const GameObject& object, Vector2 screen) {
    if (auto* canvas = Canvas::RootOf(object)) return canvas->ScreenToWorldPoint(screen);
    return Vector3(screen - Screen::Get().Size() / 2);
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

void Collect(GameObject& object, std::vector<std::pair<RectTransform*, Vector2>>& out) {
    if (auto* rect = object.GetComponent<RectTransform>()) out.emplace_back(rect, rect->AnchoredPosition());
    for (auto* child : object.Children()) Collect(*child, out);
}

} // namespace

GameObject* RectTransform::Create(std::string name, GameObject* parent) {
    auto* object = GameObject::Create(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return object;
}

void RectTransform::KeepAnchoredPositions(const std::vector<GameObject*>& roots, const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    for (auto* root : roots) Collect(*root, kept);
    // Positions must be read before this call, since afterwards they would be measured from the
    // new anchor points. The change must not destroy a collected rectangle: the raw pointers are
    // used again below.
    change();
    for (auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // With a parent spanning x -200 to 200, an anchored x of 10 at anchor 0.5 is local x 10; after
    // moving both anchors to 0 it is local x -190.
    KeepAnchoredPositions({&Owner()}, [&] {
        _anchorMin = min;
        _anchorMax = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    // Moving the pivot shifts LocalRect around the origin, and with it the anchor points of the
    // children, so they are repositioned too.
    KeepAnchoredPositions({&Owner()}, [&] { _pivot = pivot; });
}

Vector2 RectTransform::SizeDelta() const { return CoversScreen() ? LocalRect().Size() : _sizeDelta; }

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    KeepAnchoredPositions({&Owner()}, [&] { _sizeDelta = sizeDelta; });
}

bool RectTransform::CoversScreen() const {
    auto* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas();
}

Vector2 RectTransform::AnchorReference() const {
    if (CoversScreen()) return {};
    Rect parent = LocalRectOf(Owner().Parent());
    // Anchors 0 and 1 with pivot 0.25 give 0.25; in a parent with x -200 and width 400 the anchor
    // point is then -100.
    Vector2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                   _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return {parent.x + anchor.x * parent.width, parent.y + anchor.y * parent.height};
}

Vector2 RectTransform::AnchoredPosition() const { return GetTransform().LocalPosition().XY() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // The screen places a root canvas, so restoring positions after a resize leaves the canvas
    // itself alone and moves only what lies below it.
    if (CoversScreen()) return;
    Vector2 at = AnchorReference() + position;
    GetTransform().SetLocalPosition({at.x, at.y, GetTransform().LocalPosition().z});
}

Vector2 RectTransform::Size() const {
    if (CoversScreen()) return LocalRect().Size();
    Rect parent = LocalRectOf(Owner().Parent());
    // With anchors 0 and 1 in a parent 400 wide, a size delta of -20 gives 380. Equal anchors span
    // nothing, so the size is the delta alone.
    return {(_anchorMax.x - _anchorMin.x) * parent.width + _sizeDelta.x,
            (_anchorMax.y - _anchorMin.y) * parent.height + _sizeDelta.y};
}

Rect RectTransform::LocalRect() const {
    if (CoversScreen()) return GetComponent<Canvas>()->RootRect();
    Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    Rect local = LocalRect();
    const Vector2 corners[4] = {
        local.Min(), {local.x, local.y + local.height}, local.Max(), {local.x + local.width, local.y}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = WorldToScreen(Owner(), GetTransform().TransformPoint(corners[i]));
    return out;
}

Rect RectTransform::ScreenRect() const {
    auto corners = ScreenCorners();
    Vector2 min = corners[0], max = corners[0];
    for (auto c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // Inside a convex quad: on the same side of all four edges, whichever way it winds (a
    // mirrored rectangle winds the other way). A flat quad (scale 0) contains nothing.
    auto c = ScreenCorners();
    constexpr float FLAT = 1e-6f;
    // The cross product is the area spanned by two edges. Without this exit, a quad shrunk to one
    // point would give 0 for every side below and so contain every point.
    if (std::fabs(Cross(c[1] - c[0], c[3] - c[0])) <= FLAT) return false;
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        float side = Cross(c[(i + 1) % 4] - c[i], screen - c[i]);
        // A side of exactly 0 sets neither flag, so points on an edge count as inside.
        anyPositive = anyPositive || side > 0;
        anyNegative = anyNegative || side < 0;
    }
    return !(anyPositive && anyNegative);
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screen) const {
    return GetTransform().InverseTransformPoint(ScreenToWorld(Owner(), screen)).XY();
}

} // namespace engine
