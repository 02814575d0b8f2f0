/*
 * Starts the first clip of an object's animation, plainly or at a random point; without an
 * animation or clips nothing happens.
 */
#include "ui/effects/AnimationPlayers.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Library::Effects {

void PlayAnimation::Start() {
    auto* animation = GetComponent<engine::Animation>();
    if (animation && !animation->Clips().empty()) animation->Play(animation->Clips().front().name);
}

void RandomAnimationProgressController::Start() {
    _animation = GetComponent<engine::Animation>();
    auto* animation = _animation.Get();
    if (!animation || animation->Clips().empty()) return;
    const engine::AnimationClip& clip = animation->Clips().front();
    if (!animation->IsPlaying(clip.name)) animation->Play(clip.name);
    // Set after Play, so that starting the clip cannot override the random time.
    animation->SetTime(engine::Random::Range(0.0f, clip.length));
}

} // namespace Library::Effects
