#pragma once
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

private:
    std::string _sprite;
    float _fillAmount = 1;
};

} // namespace engine
