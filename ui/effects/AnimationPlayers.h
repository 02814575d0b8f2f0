#pragma once
#include "engine/Component.h"
#include "engine/graphics/Animation.h"

namespace App::Effects {

// Plays the default clip of its object's clip animation when its scene starts.
class PlayAnimation : public engine::Component {
protected:
    void Start() override;
};

// Puts the default clip of its object's clip animation at a random time of the clip when its scene
// starts, so that copies of a looping decor animation run out of step.
class RandomAnimationProgressController : public engine::Component {
protected:
    void Start() override;

private:
    engine::Ref<engine::Animation> _animation;
};

} // namespace App::Effects
