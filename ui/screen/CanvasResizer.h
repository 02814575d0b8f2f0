#pragma once
#include "engine/Component.h"

namespace Library::Fitting {

// Fits a canvas designed at 1280x720 (16:9): its scaler's reference resolution becomes
// (1280, max(1, height / width / 16:9) x 720) of the screen, so every landscape screen keeps
// 1280x720 and only portrait screens narrower than 9:16 raise the height; its object's local
// scale becomes 0.01.
class CanvasResizer : public engine::Component {
public:
    static constexpr float BaseCanvasWidth = 1280;
    static constexpr float BaseCanvasHeight = 720;
    static constexpr float BaseScreenRatio = 1.7777778f;

protected:
    void Awake() override;
};

} // namespace Library::Fitting
