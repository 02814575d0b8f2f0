#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a UI object, laid out in its parent's rectangle.
// Anchors (min, max) are fractions of the parent's rectangle; the rectangle's size is the anchors'
// span of the parent plus SizeDelta; the pivot is the fraction of the rectangle the object's
// position stands for. AnchoredPosition is the pivot's offset from the anchor point (the anchors
// interpolated by the pivot).
// The object's Transform stays the one truth for its position, so moves, tweens and re-parenting
// through the Transform move the rectangle too; the anchored position is read from it. Changing
// the layout values keeps the anchored positions of this rectangle and of those below it.
// A parent without a rectangle counts as an empty rectangle at its origin.
class RectTransform : public Component {
public:
    // An object with a rectangle, under `parent` when given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    // A root canvas's rectangle is the screen: its size delta is the screen's size.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    Vector2 Size() const;
    // The rectangle in the object's own space (the pivot at the origin).
    Rect LocalRect() const;

    // Corners on the screen in pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> ScreenCorners() const;
    // The screen rectangle holding the corners (the rectangle itself unless rotated).
    Rect ScreenRect() const;
    // Whether the point lies in the rectangle as it is shown: scaled, rotated; never when flat.
    bool ContainsScreenPoint(Vector2 screen) const;
    // A screen point in the rectangle's own space.
    Vector2 ScreenToLocalPoint(Vector2 screen) const;

    // Runs `change`, which alters rectangle sizes (of these objects or of the screen), keeping
    // the anchored positions of every rectangle on and below `roots`.
    static void KeepAnchoredPositions(const std::vector<GameObject*>& roots, const std::function<void()>& change);

private:
    bool CoversScreen() const; // a root canvas: sized and placed by the screen
    Vector2 AnchorReference() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

} // namespace engine
