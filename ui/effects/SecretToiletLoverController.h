#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"

namespace Library::Effects {

// A decor figure that walks to a point, forever from its scene's start: it waits 2.5 s, walks to
// where its target stood at the start over 6 s (sine in-out) and jumps back.
class SecretToiletLoverController : public engine::Component {
public:
    static constexpr float WAIT = 2.5f;
    static constexpr float WALK = 6;

    engine::Ref<engine::GameObject> target; // editor value

protected:
    void Start() override;

private:
    engine::SequencePtr _walk;
};

} // namespace Library::Effects
