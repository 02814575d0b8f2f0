/*
 * Shows progress by resizing or filling an image. Awake records the image's original size and
 * position, and SetProgress works from those rather than from the current ones, so repeated calls
 * do not add up.
 */
#include "ui/view/ResizeProgressBar.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"

namespace Library::View {

void ResizeProgressBar::Awake() {
    auto* image = _progressImage.Get();
    if (!image) return;
    _progressImageTransform = image->GetComponent<engine::RectTransform>();
    _initPosition = image->GetTransform().LocalPosition();
    if (auto* rect = _progressImageTransform.Get()) _initSize = rect->SizeDelta();
}

void ResizeProgressBar::SetProgress(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    auto* image = _progressImage.Get();
    auto* rect = _progressImageTransform.Get();
    // The factor k moves the centre by half of the lost length toward the fixed edge. For Left
    // with a width of 200 and a progress of 0.25, the width becomes 50 and the centre moves by 150
    // x -0.5 = -75, which leaves the left edge at -100 from the original centre.
    auto resize = [&](bool horizontal, float k) {
        if (!rect) return;
        engine::Vector3 position = _initPosition;
        if (horizontal) {
            rect->SetSizeDelta({progress * _initSize.x, _initSize.y});
            position.x = _initPosition.x + (1 - progress) * _initSize.x * k;
        } else {
            rect->SetSizeDelta({_initSize.x, progress * _initSize.y});
            position.y = _initPosition.y + (1 - progress) * _initSize.y * k;
        }
        rect->GetTransform().SetLocalPosition(position);
    };
    switch (_direction) {
    case Direction::Left: resize(true, -0.5f); break;
    case Direction::Right: resize(true, 0.5f); break;
    case Direction::Top: resize(false, 0.5f); break;
    case Direction::Bot: resize(false, -0.5f); break;
    case Direction::Radial:
        if (image) image->SetFillAmount(progress);
        break;
    case Direction::RadialDegrees:
        // A progress of 0.5 with a maximum of 50 fills 0.5 x 50 / 100 = 0.25.
        if (image) image->SetFillAmount(progress * _maxDegrees / 100);
        break;
    default:
        throw std::out_of_range("ResizeProgressBar: unknown direction " + std::to_string(static_cast<int>(_direction)));
    }
}

} // namespace Library::View
