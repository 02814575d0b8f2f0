#pragma once
#include "engine/Component.h"
#include "engine/animation/Animation.h"

namespace Library::Effects {

// Plays the default clip (the first) of its object's clip animation when its scene starts.
class PlayAnimation : public engine::Component {
protected:
    void Start() override;
};

// Puts the default clip (the first) of its object's clip animation at a random time of the clip
// when its scene starts, so that copies of a looping decor animation run out of step; the clip is
// started first when it does not play yet, as the editor's play-automatically would have.
class RandomAnimationProgressController : public engine::Component {
protected:
    void Start() override;

private:
    engine::Ref<engine::Animation> _animation;
};

} // namespace Library::Effects
