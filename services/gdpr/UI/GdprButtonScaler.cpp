#include "services/gdpr/UI/GdprButtonScaler.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"

namespace Vantrel::GDPR::Logic::UI {

void GdprButtonScaler::OnPointerDown(engine::PointerEventData&) { Animate(0.75f, 0.9f, 0.95f); }

void GdprButtonScaler::OnPointerUp(engine::PointerEventData&) { Animate(1, 1, 0.95f); }

// Fades to `alpha` in 0.25 s while the scale goes to firstScale in 0.05 s, secondScale in 0.1 s
// and back to firstScale in 0.1 s.
void GdprButtonScaler::Animate(float alpha, float firstScale, float secondScale) {
    auto& transform = GetTransform();
    engine::KillTweens(&transform);
    if (auto* group = _buttonCanvasGroup.Get()) {
        engine::KillTweens(group);
        engine::TweenAlpha(*group, alpha, 0.25f);
    }
    engine::MakeSequence()
        ->Append(engine::TweenScale(transform, firstScale, 0.05f))
        .Append(engine::TweenScale(transform, secondScale, 0.1f))
        .Append(engine::TweenScale(transform, firstScale, 0.1f));
}

} // namespace Vantrel::GDPR::Logic::UI
