#include "progression/tutorial/ArrowPointer.h"

#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"

namespace App::Tutorial {

void ArrowPointer::Setup(engine::GameObject& target, bool) {
    // The controller mirrors the pointer object itself; the arrow ignores the flag.
    if (auto* pointer = Owner().Parent()) pointer->SetParent(&target, true);
    Animation();
}

void ArrowPointer::Animation() {
    if (_graphic) _graphic->SetAnimation(0, CLICK, true);
}

} // namespace App::Tutorial
