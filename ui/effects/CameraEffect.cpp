/*
 * Slides a rectangle sideways and puts it back, while a flag adds a material to the rendered
 * images. Awake must run before Animate, as it finds the rectangle and its start position.
 */
#include "ui/effects/CameraEffect.h"

#include "engine/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Screen.h"

namespace Library::Effects {

void CameraEffect::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    if (auto* rect = _rectTransform.Get()) startPos = rect->AnchoredPosition();
}

void CameraEffect::Animate(float delay) {
    _render = true;
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    // A screen 1080 wide gives 4320.
    const float away = 4.0f * static_cast<float>(engine::Screen::Get().Width());
    engine::TweenAnchoredPositionX(*rect, away, SLIDE_DURATION)->SetDelay(delay).OnComplete([this] {
        // Restores x alone; y keeps its current value.
        if (auto* r = _rectTransform.Get()) r->SetAnchoredPosition({startPos.x, r->AnchoredPosition().y});
    });
}

void CameraEffect::OnRenderImage(engine::RenderImage& image) {
    if (_render) image.materials.push_back(_targetMat);
}

} // namespace Library::Effects
