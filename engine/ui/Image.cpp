/*
 * Limits the fill and decides, by sampling the alpha mask, whether a touch lands on a solid enough
 * part of the image.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

bool Image::IsRaycastLocationValid(Vector2 screen) const {
    if (_alphaHitTestMinimumThreshold <= 0 || !_alphaMask) return true;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return true;
    const Rect local = rect->LocalRect();
    // An empty rectangle has no point to hit and would divide by zero below.
    if (local.width <= 0 || local.height <= 0) return false;
    const Vector2 point = rect->ScreenToLocalPoint(screen);
    // With x -50 and width 100, a local x of 25 samples at 0.75.
    return _alphaMask({(point.x - local.x) / local.width, (point.y - local.y) / local.height}) >=
           _alphaHitTestMinimumThreshold;
}

} // namespace engine
