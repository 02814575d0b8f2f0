#pragma once
#include <string>

#include <SDL.h>

#include "engine/Math.h"

namespace engine {

// A picture in memory with a software renderer drawing into it: frames drawn and read back
// without a display (tests, screenshots, CI).
class OffscreenFrame {
public:
    // Sizes below 1 throw std::invalid_argument; an SDL failure throws std::runtime_error.
    OffscreenFrame(int width, int height);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    SDL_Renderer* Renderer() const { return _renderer; }
    int Width() const;
    int Height() const;
    // The colour at a screen pixel (origin bottom-left, as the UI counts), alpha 1.
    Color PixelAt(int x, int y) const;
    // Writes the picture as a PNG, replacing the file; a failure throws std::runtime_error naming it.
    void SavePng(const std::string& path) const;

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

// Draws the running engine's frame, at `superSize` times the screen's size, and writes it as a PNG.
void SaveScreenshot(const std::string& path, int superSize = 1);

} // namespace engine
