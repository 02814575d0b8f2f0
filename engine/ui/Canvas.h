#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The root of a UI tree. A root canvas (no canvas above it) covers the screen: its rectangle is
// the screen's size with its pivot at the centre, in screen pixels or, with a CanvasScaler, in
// the scaler's units; its object's transform places that plane in the world
// (identity: world units are canvas units, origin at the screen's centre).
// Canvases with a higher sort order are drawn, and hit, above those with a lower one; at equal
// order the later canvas in the hierarchy is above. A nested canvas shares its parent's order
// unless it overrides the sorting. A disabled canvas shows and hits nothing.
class Canvas : public Component {
public:
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }

    bool IsRootCanvas() const;
    // The topmost canvas on `object` or above it, or nullptr.
    static const Canvas* RootOf(const GameObject& object);

    // Screen pixels per unit of this canvas's root: its CanvasScaler's factor, else 1.
    float ScaleFactor() const;
    // The root's rectangle in its own units, centred on its origin.
    Rect RootRect() const;

    // Screen pixels (origin bottom-left) to and from world space, through this root canvas.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;

private:
    int _sortOrder = 0;
    bool _overrideSorting = false;
};

} // namespace engine
