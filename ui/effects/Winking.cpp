/*
 * Enabling and disabling both go through SetActive, which owns the single blink tween.
 */
#include "ui/effects/Winking.h"

#include "engine/GameObject.h"
#include "engine/tween/UiTweens.h"

namespace Library::Effects {

void Winking::Awake() { _image = GetComponent<engine::Image>(); }

void Winking::SetActive(bool active) {
    if (_isActive == active) return;
    _isActive = active;
    auto* image = _image.Get();
    // The old tween is stopped before the alpha is reset, so it cannot overwrite the 1.
    if (_tween) _tween->Kill();
    _tween.reset();
    if (!image) return;
    if (active) {
        _tween = engine::TweenAlpha(*image, LOW_ALPHA, HALF_BLINK);
        // Yoyo plays each second loop backwards, so a full blink takes 1.5 s.
        _tween->SetLoops(-1, engine::LoopType::Yoyo);
    } else {
        auto color = image->GetColor();
        color.a = 1;
        image->SetColor(color);
    }
}

} // namespace Library::Effects
