/*
 * Keeps the screen size and the optional overrides for safe area and orientation, which are worked
 * out from the size while unset.
 */
#include "engine/ui/Screen.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Screen& Screen::Get() { return Engine::Current().Module<Screen>(); }

void Screen::SetSize(int width, int height) {
    // Checked before anything is touched, so a throw leaves the old size in place.
    if (width < 1 || height < 1)
        throw std::invalid_argument("Screen size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    std::vector<GameObject*> canvases;
    for (auto* canvas : GameObject::FindObjectsOfType<Canvas>(true))
        if (canvas->IsRootCanvas()) canvases.push_back(canvas->GetGameObject());
    // The size must change inside the callback, so that anchored positions are read against the
    // old size and restored against the new one.
    RectTransform::KeepAnchoredPositions(canvases, [&] {
        _width = width;
        _height = height;
    });
    // A safe area set earlier was in pixels of the old size. An orientation that was set stays.
    _safeArea.reset();
}

Rect Screen::SafeArea() const {
    return _safeArea ? *_safeArea : Rect{0, 0, static_cast<float>(_width), static_cast<float>(_height)};
}

void Screen::SetSafeArea(Rect area) { _safeArea = area; }

DeviceOrientation Screen::Orientation() const {
    if (_orientation) return *_orientation;
    // A square screen counts as portrait.
    return _width > _height ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

} // namespace engine
