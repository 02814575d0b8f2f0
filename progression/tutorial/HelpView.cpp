/*
 * Switches the help view between a cloud over a plain dark screen and a dark screen with a hole,
 * and fades it in and out. Each Setup variant turns one darkening on and the other off before
 * calling Show. SetBlackOutProperties can then swap the plain one for the hole over a target, and
 * Fade ends the view's life.
 */
#include "progression/tutorial/HelpView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/CloudHelpText.h"

namespace App::Tutorial {

namespace {
void SetActive(engine::Component* component, bool active) {
    if (component) component->Owner().SetActive(active);
}
} // namespace

void HelpView::Setup(TutorialStepType step) {
    if (_helpText) _helpText->Setup(step);
    SetActive(blackOut.Get(), false);
    if (standartBlackOut) standartBlackOut->SetActive(true);
    Show();
}

void HelpView::SetupWhole() {
    // The tap on the darkened screen is the step's: its completion does what the target would (the
    // automatic deck, the chest's opening).
    SetActive(rect.Get(), false);
    SetActive(blackOut.Get(), true);
    if (standartBlackOut) standartBlackOut->SetActive(false);
    Show();
}

void HelpView::SetBlackOutProperties(engine::GameObject& target) {
    if (!blackOut) return;
    blackOut->Owner().SetActive(true);
    if (standartBlackOut) standartBlackOut->SetActive(false);
    // The alpha is set only once the move ends, through a reference that is checked because the
    // image may be gone by then.
    engine::TweenPosition(blackOut->Owner().GetTransform(), target.GetTransform().Position(), HOLE_MOVE_TIME)
        ->OnComplete([hole = engine::Ref<engine::Image>(blackOut)] {
            if (!hole) return;
            engine::Color color = hole->GetColor();
            color.a = HOLE_ALPHA;
            hole->SetColor(color);
        });
}

void HelpView::Show() {
    if (_canvasGroup) engine::TweenAlpha(*_canvasGroup, 1, SHOW_TIME)->SetDelay(SHOW_DELAY);
}

void HelpView::Fade(float alpha, float duration) {
    // With no group there is no tween whose end could destroy the view, so it goes at once.
    if (!_canvasGroup) {
        engine::GameObject::Destroy(&Owner());
        return;
    }
    engine::TweenAlpha(*_canvasGroup, alpha, duration)->OnComplete([self = engine::Ref<HelpView>(this)] {
        if (self) engine::GameObject::Destroy(&self->Owner());
    });
}

} // namespace App::Tutorial
