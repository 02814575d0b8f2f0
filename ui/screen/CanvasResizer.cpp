/*
 * Sets the canvas's reference resolution and scale once, at Awake, from the screen's size at that
 * moment.
 */
#include "ui/screen/CanvasResizer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace Library::Fitting {

void CanvasResizer::Awake() {
    const auto& screen = engine::Screen::Get();
    // A 1080x1920 screen gives about 1 and keeps the height of 720; 1080x2400 gives 1.25 and
    // raises it to 900.
    const float ratio = static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()) / BaseScreenRatio;
    if (auto* scaler = GetComponent<engine::CanvasScaler>())
        scaler->SetReferenceResolution({BaseCanvasWidth, std::max(1.0f, ratio) * BaseCanvasHeight});
    GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
}

} // namespace Library::Fitting
