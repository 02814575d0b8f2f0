#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {

// A skeletal animation (the creature's body): its skeleton's overall alpha and the animation it plays.
class SkeletonAnimation : public Component {
public:
    float SkeletonAlpha() const { return _alpha; }
    void SetSkeletonAlpha(float alpha) { _alpha = alpha; }
    const std::string& AnimationName() const { return _animation; }
    void SetAnimationName(std::string animation) { _animation = std::move(animation); }

private:
    float _alpha = 1;
    std::string _animation;
};

} // namespace engine
