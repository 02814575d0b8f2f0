/*
 * Start builds one endless sequence that moves the figure to its target, and does nothing when no
 * target is set.
 */
#include "ui/effects/SecretToiletLoverController.h"

#include "engine/tween/TransformTweens.h"

namespace Library::Effects {

void SecretToiletLoverController::Start() {
    auto* point = target.Get();
    if (!point) return;
    auto& transform = GetTransform();
    auto walk = engine::TweenPosition(transform, point->GetTransform().Position(), WALK);
    walk->SetEase(engine::Ease::InOutSine);
    _walk = engine::MakeSequence();
    _walk->Append(walk);
    // The wait goes in front of the walk, so each cycle lasts 8.5 s.
    _walk->PrependInterval(WAIT);
    _walk->SetLoops(-1, engine::LoopType::Restart);
    _walk->SetTarget(transform);
}

} // namespace Library::Effects
