/*
 * Scrolls by moving the content's anchored position, with the geometry measured in the viewport's
 * space. Dragging and the position setters each work out a wanted shift and hand it to
 * MoveContent, which corrects it to the allowed range, moves the content and tells the listeners.
 * A drag starts by storing the pointer in OnBeginDrag, and OnDrag then applies the difference from
 * the last stored pointer.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Where along one axis the content's low edge must be: between `low` (the content reaches past the
// viewport's high edge) and `high` (its low edge on the viewport's); a small content keeps `keep`.
float Within(float contentLow, float contentSize, float viewLow, float viewSize, float keep) {
    // For a smaller content the bounds below would be reversed, which std::clamp does not allow.
    if (contentSize <= viewSize) return keep;
    // A viewport from -100 with size 200 and a content of 500 allow low edges from -400 to -100.
    return std::clamp(contentLow, viewLow + viewSize - contentSize, viewLow);
}

float Normalized(float contentLow, float contentSize, float viewLow, float viewSize) {
    if (contentSize <= viewSize) return 0;
    return std::clamp((viewLow - contentLow) / (contentSize - viewSize), 0.0f, 1.0f);
}

} // namespace

RectTransform* ScrollRect::Viewport() const {
    if (auto* view = viewport.Get()) return view;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewRect() const {
    auto* view = Viewport();
    return view ? view->LocalRect() : Rect{};
}

Rect ScrollRect::ContentRect() const {
    auto* rect = content.Get();
    auto* view = Viewport();
    if (!rect || !view) return {};
    Rect local = rect->LocalRect();
    Vector3 min = view->GetTransform().InverseTransformPoint(rect->GetTransform().TransformPoint(local.Min()));
    Vector3 max = view->GetTransform().InverseTransformPoint(rect->GetTransform().TransformPoint(local.Max()));
    // A mirrored content swaps its corners, so the lower one is picked again on each axis.
    return {std::min(min.x, max.x), std::min(min.y, max.y), std::abs(max.x - min.x), std::abs(max.y - min.y)};
}

Vector2 ScrollRect::NormalizedPosition() const {
    Rect c = ContentRect(), v = ViewRect();
    return {Normalized(c.x, c.width, v.x, v.width), Normalized(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Rect c = ContentRect(), v = ViewRect();
    Vector2 delta{};
    // With the viewport at -100, 200 wide, and a content of 500, position 1 puts the low edge at
    // -100 - 300 = -400; from -100 that is a shift of -300.
    if (horizontal && c.width > v.width) delta.x = v.x - std::clamp(position.x, 0.0f, 1.0f) * (c.width - v.width) - c.x;
    if (vertical && c.height > v.height)
        delta.y = v.y - std::clamp(position.y, 0.0f, 1.0f) * (c.height - v.height) - c.y;
    MoveContent(delta);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    auto* rect = content.Get();
    if (!rect) return;
    Vector2 delta = position - rect->AnchoredPosition();
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContent(delta);
}

Vector2 ScrollRect::OutOfRange(Rect c) const {
    Rect v = ViewRect();
    Vector2 out{};
    if (horizontal) out.x = Within(c.x, c.width, v.x, v.width, v.x) - c.x;
    // A small content keeps its top edge: height 50 in a viewport from -100 to 100 goes to y 50.
    // The horizontal line above keeps the left edge instead.
    if (vertical) out.y = Within(c.y, c.height, v.y, v.height, v.y + v.height - c.height) - c.y;
    return out;
}

void ScrollRect::MoveContent(Vector2 delta) {
    auto* rect = content.Get();
    if (!rect) return;
    Rect c = ContentRect();
    c.x += delta.x;
    c.y += delta.y;
    // The correction is taken from where the content would land, so even a zero shift pulls back a
    // content that has left its range.
    delta = delta + OutOfRange(c);
    // Dragging on against the end of the range stops here, without an event.
    if (delta == Vector2{}) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + delta);
    _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !Viewport()) return;
    _dragging = true;
    _lastPointer = Viewport()->ScreenToLocalPoint(data.pressPosition); // the content follows the finger from the press
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !IsActiveAndEnabled() || !Viewport()) return;
    Vector2 pointer = Viewport()->ScreenToLocalPoint(data.position);
    Vector2 delta = pointer - _lastPointer;
    // Stored even when the move gets cut short, so dragging back from the end moves the content at
    // once.
    _lastPointer = pointer;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

} // namespace engine
