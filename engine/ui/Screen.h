#pragma once
#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

// The device screen's size in pixels. Root canvases cover the whole screen, one unit a pixel,
// so the UI is laid out in screen pixels; the default is the game's portrait reference phone.
class Screen final : public IEngineModule {
public:
    static constexpr int ORDER = -300;
    static constexpr int REFERENCE_WIDTH = 1080;
    static constexpr int REFERENCE_HEIGHT = 1920;

    explicit Screen(Engine&) {}
    static Screen& Get();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // Resizes the screen (a rotation, another device). Rectangles keep their anchored positions,
    // so anchored layouts follow. Sizes below 1 pixel throw std::invalid_argument.
    void SetSize(int width, int height);

private:
    int _width = REFERENCE_WIDTH;
    int _height = REFERENCE_HEIGHT;
};

} // namespace engine
