#pragma once
#include "engine/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace Library::Effects {

// A swinging, flickering lamp, from its scene's start and forever: it swings between +8 and -8
// degrees (mirrored when reversed) over 5 s each way with a sine ease, and after a random pause
// of 1 to 3 s its sprite fades out and back in over random times of 0.1 to 0.5 s, the same times
// every cycle.
class LampAnimHandler : public engine::Component {
public:
    static constexpr float ANGLE = 8;
    static constexpr float SWING = 5;

    bool reverseAnim = false;                      // editor value
    engine::Ref<engine::SpriteRenderer> _renderer; // editor value

protected:
    void Start() override;

private:
    engine::SequencePtr _flicker;
    engine::SequencePtr _swing;
};

} // namespace Library::Effects
