#pragma once
#include <functional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A sprite shown in a rectangle, optionally partly filled (progress bars, timers).
class Image : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    // Filled part, kept in 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The sprite's alpha at a point of the image, (0, 0) its lower-left corner and (1, 1) its
    // upper-right one, as the sprite's pixels give it (the renderer or a test sets it); without one
    // the image counts as opaque.
    using AlphaMask = std::function<float(Vector2 uv)>;
    void SetAlphaMask(AlphaMask mask) { _alphaMask = std::move(mask); }
    // Touches on points whose alpha is below the threshold pass through; 0 (the default): every
    // point of the rectangle hits.
    float AlphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { _alphaHitTestMinimumThreshold = threshold; }
    bool IsRaycastLocationValid(Vector2 screen) const override;

private:
    std::string _sprite;
    float _fillAmount = 1;
    AlphaMask _alphaMask;
    float _alphaHitTestMinimumThreshold = 0;
};

} // namespace engine
