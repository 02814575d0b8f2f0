#include "ui/effects/AnimationPlayers.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace App::Effects {

void PlayAnimation::Start() {
    if (auto* animation = GetComponent<engine::Animation>()) animation->Play();
}

void RandomAnimationProgressController::Start() {
    _animation = GetComponent<engine::Animation>();
    if (auto* animation = _animation.Get()) animation->SetTime(engine::Random::Range(0.0f, animation->DefaultClip().length));
}

} // namespace App::Effects
