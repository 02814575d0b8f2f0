#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A scroll view: a content rectangle (a child of the viewport) moved inside a viewport rectangle
// (the scroll view's own when none is set), by dragging or by code, along the axes it scrolls.
// The content stays within its range: on each scrolled axis whose content is larger than the
// viewport, its edges never come inside the viewport's; a smaller content keeps its top (vertical)
// or left (horizontal) edge on the viewport's. No inertia or elasticity.
// The normalized position is 0..1 per axis: 0 with the content's left / bottom edge on the
// viewport's, 1 with its right / top edge on the viewport's (0 without a range on that axis).
// Listeners hear the normalized position after every move the scroll view makes, and only moves.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    RectTransform* Viewport() const;
    // The viewport's rectangle in its own space.
    Rect ViewRect() const;
    // The content's rectangle in the viewport's space.
    Rect ContentRect() const;

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    // Moves the content to that anchored position, kept within its range on the scrolled axes.
    void SetContentAnchoredPosition(Vector2 position);
    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    // How far the content must move (in the viewport's space) to be back within its range.
    Vector2 OutOfRange(Rect contentRect) const;
    void MoveContent(Vector2 delta);

    bool _dragging = false;
    Vector2 _lastPointer{};
    UiEvent<Vector2> _onValueChanged;
};

} // namespace engine
