/*
 * OnEnable starts a routine that waits out the random delay and then builds one endless sequence
 * of the chosen tweens. OnDisable kills that sequence and clears _playing, which the routine
 * checks after its wait.
 */
#include "ui/effects/YoYoEffect.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace Library::Effects {

void YoYoEffect::OnEnable() {
    _playing = true;
    StartRoutine(Play());
}

engine::Routine YoYoEffect::Play() {
    co_await engine::WaitForSeconds(engine::Random::Range(_delayRandomBetween.x, _delayRandomBetween.y));
    // If the component is disabled when the delay ends, no sequence is built.
    if (_playing) BuildSequence();
}

void YoYoEffect::BuildSequence() {
    auto& transform = GetTransform();
    // The height is read after the delay, so moves made meanwhile count: from 2 with amplitude
    // 0.05 it runs to 2.05, or 1.95 reversed.
    const float y0 = transform.Position().y;
    _sequence = engine::MakeSequence();
    if (_amplitude != 0) {
        auto move = engine::TweenPositionY(transform, _reversed ? y0 - _amplitude : y0 + _amplitude, _duration);
        move->SetEase(_easeMove);
        _sequence->Append(move);
    }
    // Joined tweens run alongside the move, not after it.
    if (_withScale) _sequence->Join(engine::TweenScale(transform, _maxScale, _duration));
    if (_withAlpha) {
        if (auto* image = GetComponent<engine::Image>())
            _sequence->Join(engine::TweenAlpha(*image, _endAlpha, _duration));
        _sequence->SetEase(_ease);
    }
    _sequence->SetLoops(-1, engine::LoopType::Yoyo);
    _sequence->SetTarget(*this);
}

void YoYoEffect::OnDisable() {
    GetTransform().SetLocalScale(engine::Vector3::One());
    if (_sequence) _sequence->Kill();
    _sequence.reset();
    _playing = false;
}

} // namespace Library::Effects
