#pragma once
#include "progression/tutorial/AbstractPointerVariant.h"

namespace engine {
class SkeletonAnimation;
}

namespace App::Tutorial {

// The tapping arrow: the pointer object goes under the target (so it follows it) and "click" loops.
class ArrowPointer : public AbstractPointerVariant {
public:
    static constexpr const char* CLICK = "click";

    engine::Ref<engine::SkeletonAnimation> _graphic; // editor field

    void Setup(engine::GameObject& target, bool isMirror) override;
    void Animation() override;
};

} // namespace App::Tutorial
