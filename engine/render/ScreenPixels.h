#pragma once
#include <SDL.h>

#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The screen (Screen's size, origin bottom-left) stretched over a renderer's output (origin top-left).
struct ScreenPixels {
    Vector2 scale{1, 1};    // renderer pixels per screen pixel
    float outputHeight = 0; // renderer pixels

    SDL_FPoint operator()(Vector2 screen) const { return {screen.x * scale.x, outputHeight - screen.y * scale.y}; }
    SDL_FRect operator()(const Rect& screen) const {
        return {screen.x * scale.x, outputHeight - (screen.y + screen.height) * scale.y, screen.width * scale.x,
                screen.height * scale.y};
    }
};

} // namespace engine
