/*
 * Holds the reference resolution and derives the canvas scale from it and the current screen size
 * on each call, with nothing cached.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Written as a negation so that NaN is refused too.
    if (!(resolution.x > 0 && resolution.y > 0))
        throw std::invalid_argument("A canvas's reference resolution must be above 0, got " +
                                    std::to_string(resolution.x) + "x" + std::to_string(resolution.y));
    RectTransform::KeepAnchoredPositions({&Owner()}, [&] { _referenceResolution = resolution; });
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 screen = Screen::Get().Size();
    // Reference 800x600 on a 1600x900 screen: the ratios are 2 and 1.5, so the scale is 1.5.
    return std::min(screen.x / _referenceResolution.x, screen.y / _referenceResolution.y);
}

} // namespace engine
