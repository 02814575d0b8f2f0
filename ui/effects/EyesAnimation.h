#pragma once
#include "engine/Component.h"
#include "engine/graphics/Animator.h"

namespace Library::Effects {

// The creature's eyes: SetAnim switches the animator's bool parameter "Fight".
class EyesAnimation : public engine::Component {
public:
    static inline const int Fight = engine::Animator::StringToHash("Fight");

    void SetAnim(bool anim) {
        if (auto* animator = _animator.Get()) animator->SetBool(Fight, anim);
    }

protected:
    void Awake() override { _animator = GetComponent<engine::Animator>(); }

private:
    engine::Ref<engine::Animator> _animator;
};

} // namespace Library::Effects
