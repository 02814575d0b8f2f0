#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// A sprite in the world, tinted by its colour (its alpha fades it).
class SpriteRenderer : public Renderer {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    std::string _sprite;
    Color _color{};
};

} // namespace engine
