/*
 * Lights a row of dots in a routine and resets it with fades, skipping empty entries and a missing
 * glow or canvas group.
 */
#include "garage/merge/DotsAnim.h"

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace App::Dialogs::Merge {

void DotsAnim::ActivateRoutine(std::function<void()> action) { StartRoutine(DotsAnimRoutine(std::move(action))); }

// The action is taken by value because the routine outlives the call that started it.
engine::Routine DotsAnim::DotsAnimRoutine(std::function<void()> action) {
    if (effect) effect->SetActive(true);
    for (auto* dot : dots) {
        if (!dot) continue;
        dot->SetSprite(active);
        if (effect) engine::TweenPosition(effect->GetTransform(), dot->GetTransform().Position(), 0.005f);
        co_await engine::WaitForSeconds(DOT_WAIT);
    }
    if (effect) effect->SetActive(false);
    if (action) action();
}

void DotsAnim::FadeOut() {
    if (_canvasGroup) engine::TweenAlpha(*_canvasGroup, 0, FADE);
    // The sprites change at once, while the fade is still running.
    for (auto* dot : dots)
        if (dot) dot->SetSprite(nonActive);
}

void DotsAnim::FadeIn() {
    if (_canvasGroup) engine::TweenAlpha(*_canvasGroup, 1, FADE);
}

} // namespace App::Dialogs::Merge
