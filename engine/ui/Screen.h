#pragma once
#include <optional>

#include "engine/Engine.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// How the device is held.
VORREL_ENUM(DeviceOrientation, int, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp,
            FaceDown)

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

    // The part of the screen clear of notches and rounded corners, in pixels from the
    // bottom-left; the whole screen unless set (and again after a resize).
    Rect SafeArea() const;
    void SetSafeArea(Rect area);
    // Landscape-left when the screen is wider than high, else portrait, unless set.
    DeviceOrientation Orientation() const;
    void SetOrientation(DeviceOrientation orientation) { _orientation = orientation; }

private:
    int _width = REFERENCE_WIDTH;
    int _height = REFERENCE_HEIGHT;
    std::optional<Rect> _safeArea;
    std::optional<DeviceOrientation> _orientation;
};

} // namespace engine
