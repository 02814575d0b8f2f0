/*
 * Start builds two endless sequences that run independently, one on the sprite's alpha and one on
 * the rotation. Without a renderer the lamp still swings.
 */
#include "ui/effects/LampAnimHandler.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"

namespace Library::Effects {
namespace {

// The accessors hold the sprite by reference, so it must outlive the tween.
engine::TweenPtr FadeSprite(engine::SpriteRenderer& sprite, float alpha, float duration) {
    auto tween = engine::TweenValue<float>([&sprite] { return sprite.color.a; },
                                           [&sprite](float a) { sprite.color.a = a; }, alpha, duration);
    tween->SetTarget(sprite);
    return tween;
}

} // namespace

void LampAnimHandler::Start() {
    auto& transform = GetTransform();
    const float start = reverseAnim ? ANGLE : -ANGLE;
    transform.SetLocalRotation(start);

    if (auto* sprite = _renderer.Get()) {
        _flicker = engine::MakeSequence();
        _flicker->Append(FadeSprite(*sprite, 0, engine::Random::Range(0.1f, 0.5f)));
        _flicker->Append(FadeSprite(*sprite, 1, engine::Random::Range(0.1f, 0.5f)));
        // Prepending puts the pause before both fades: a pause of 2 s with fades of 0.3 and 0.4 s
        // makes a cycle of 2.7 s.
        _flicker->PrependInterval(static_cast<float>(engine::Random::Range(1, 4)));
        _flicker->SetLoops(-1, engine::LoopType::Restart);
        _flicker->SetTarget(*sprite);
    }

    _swing = engine::MakeSequence();
    // The rotation already stands at start, so the two legs end where they began and the restart
    // shows no jump: -8 to 8 to -8 in 10 s.
    _swing->Append(engine::TweenLocalRotation(transform, -start, SWING));
    _swing->Append(engine::TweenLocalRotation(transform, start, SWING));
    _swing->SetEase(engine::Ease::InOutSine);
    _swing->SetLoops(-1, engine::LoopType::Restart);
    _swing->SetTarget(transform);
}

} // namespace Library::Effects
