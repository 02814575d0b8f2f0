/*
 * Picks the orthographic size once, at Awake, so a later change of the screen's size does not
 * alter it.
 */
#include "ui/screen/CameraResizer.h"

#include "engine/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Screen.h"

namespace Library::Fitting {

void CameraResizer::Awake() {
    const auto& screen = engine::Screen::Get();
    // The casts keep the fraction: 1024x768 gives 1.33 and is resized, while 1920x1080 gives 1.78
    // and returns early.
    const float ratio = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    if (ratio >= MIN_RATIO) return;
    if (auto* camera = GetComponent<engine::Camera>()) camera->SetOrthographicSize(NARROW_SIZE);
}

} // namespace Library::Fitting
