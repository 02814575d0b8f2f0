#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A drawable UI element (image, text): a colour and whether pointers hit it.
// Nothing is drawn; the values are kept for the game and the pointer system.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Colour alpha times the alpha of the canvas groups above.
    float EffectiveAlpha() const;
    // Whether a touch at a screen point inside its rectangle hits it (every point, unless a kind
    // of graphic says otherwise).
    virtual bool IsRaycastLocationValid(Vector2 screen) const;

private:
    Color _color{};
    bool _raycastTarget = true;
};

} // namespace engine
