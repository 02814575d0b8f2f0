/*
 * Moves a hand between a card and its target in an endless loop to show a drag. Setup records the
 * start and end, prepares what the hand carries and fades the hand in; the end of that fade calls
 * Animation, which starts the Animate routine. The loop runs while the anim flag is set, and
 * FadeCarried shows or hides the load at each end. A signal fades the hand as a whole without
 * stopping the loop.
 */
#include "progression/tutorial/HandPointer.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Waits.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "garage/drag/AbstractDrag.h"

namespace App::Tutorial {

namespace {
// Drops the depth, so positions built from the result can put the hand at z 0.
engine::Vector2 WorldXY(const engine::GameObject& object) {
    const engine::Vector3 p = object.GetTransform().Position();
    return {p.x, p.y};
}
} // namespace

void HandPointer::Construct(engine::SignalBus& signalBus, const SetupsScript::WeaponSetup& weaponSetup) {
    _signalBus = &signalBus;
    _setup = &weaponSetup;
}

// Needs Construct to have run, as the bus is used unchecked; OnDestroy removes the subscription,
// whose handler captures this view.
void HandPointer::Start() {
    _signalBus->Subscribe<Signals::FadeTutorPointerSignal>(
        *this, [this](const Signals::FadeTutorPointerSignal& signal) { Fade(signal); });
}

void HandPointer::OnDestroy() {
    // The loop tests this flag only at the head of a pass.
    anim = false;
    if (_signalBus) _signalBus->Unsubscribe<Signals::FadeTutorPointerSignal>(*this);
}

void HandPointer::Setup(SetupsScript::WeaponType type, engine::GameObject* targetPosition,
                        engine::GameObject& targetCard, bool, bool merge, bool) {
    _targetEnd = targetPosition;
    isMerge = merge;
    _type = type;
    const std::string* sprite = _setup ? _setup->GetWeaponSprite(type) : nullptr;
    if (isMerge) {
        // A stand-in of the card under the hand, drawn beneath it and deaf to taps.
        auto* copy = engine::RectTransform::Create("CardCopy", &Owner());
        copy->SetAsFirstSibling();
        auto* rect = copy->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        if (auto* card = targetCard.GetComponent<engine::RectTransform>()) rect->SetSizeDelta(card->SizeDelta());
        auto* image = copy->AddComponent<engine::Image>();
        if (sprite) image->SetSprite(*sprite);
        for (auto* graphic : copy->GetComponentsInChildren<engine::Image>(true)) graphic->SetRaycastTarget(false);
        auto* group = copy->AddComponent<engine::CanvasGroup>();
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        // The copy starts invisible; the first pass of the loop fades it in through
        // targetCanvasGroup.
        group->SetAlpha(0);
        targetCanvasGroup = group;
        engine::Vector3 p = copy->GetTransform().Position();
        p.z = 0;
        copy->GetTransform().SetPosition(p);
        startPosition = WorldXY(targetCard);
        if (iconTarget) iconTarget->Owner().SetActive(false);
    } else {
        // The hand starts from the card's draggable part when it has one, and from the card itself
        // otherwise.
        const auto* drag = targetCard.GetComponentInChildren<Dialogs::Merge::AbstractDrag>();
        startPosition = WorldXY(drag ? drag->Owner() : targetCard);
    }
    if (iconTarget) iconTarget->Owner().GetTransform().SetPosition(targetCard.GetTransform().Position());
    Owner().GetTransform().SetPosition({startPosition.x, startPosition.y, 0});
    if (!_canvasGroup) return Animation();
    // The loop waits for the fade-in, and the hand may be destroyed meanwhile, hence the checked
    // reference. The sprite pointer is read only at that point, so its string must live until
    // then.
    engine::TweenAlpha(*_canvasGroup, 1, FADE_TIME)->OnComplete([self = engine::Ref<HandPointer>(this), sprite] {
        if (!self) return;
        if (self->iconTarget) self->iconTarget->SetSprite(sprite ? *sprite : std::string());
        self->Animation();
    });
}

void HandPointer::Animation() {
    // Set before the routine starts, because the loop checks it on entry.
    anim = true;
    StartRoutine(Animate());
}

void HandPointer::FadeCarried(float alpha) {
    if (isMerge) {
        if (targetCanvasGroup) engine::TweenAlpha(*targetCanvasGroup, alpha, FADE_TIME);
    } else if (iconTarget) {
        engine::TweenAlpha(*iconTarget, alpha, FADE_TIME);
    }
}

// One pass takes about 1.6 seconds of waits (0.2 + 0.3 + 0.4 + 0.3 + 0.4) plus four frames. Each
// wait outlasts the tween before it: 0.4 against a move of 0.3, and 0.3 against a fade of 0.2.
// Raising MOVE_TIME or FADE_TIME past those waits would make the steps overlap.
engine::Routine HandPointer::Animate() {
    auto& hand = Owner().GetTransform();
    while (anim) {
        co_await engine::WaitForSeconds(0.2f);
        FadeCarried(1);
        if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, POINT_DOWN, false);
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds(0.3f);
        // The target's position is read anew on each pass, so a moved target is followed; if it is
        // gone, the hand presses and lifts in place. The way back goes to the start fixed in
        // Setup.
        if (_targetEnd) engine::TweenPosition(hand, _targetEnd->GetTransform().Position(), MOVE_TIME);
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds(0.4f);
        FadeCarried(0);
        if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, POINT_UP, false);
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds(0.3f);
        engine::TweenPosition(hand, {startPosition.x, startPosition.y, 0}, MOVE_TIME);
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds(0.4f);
    }
}

void HandPointer::Fade(const Signals::FadeTutorPointerSignal& signal) {
    if (_canvasGroup) engine::TweenAlpha(*_canvasGroup, signal.Value, FADE_TIME);
}

} // namespace App::Tutorial
