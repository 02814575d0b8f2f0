#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace Library::Effects {

// Bobs its object up and down (and, when set, pulses its scale and fades its UI image) forever
// while enabled, after a random start delay. Disabled, the scale goes back to 1 at once; the
// height and alpha stay where they were, and the next enable bobs around them.
class YoYoEffect : public engine::Component {
public:
    // Editor values.
    engine::Vector2 _delayRandomBetween{0, 0}; // lowest and highest start delay, seconds
    bool _reversed = false;                    // down first
    float _amplitude = 0.05f;
    float _duration = 3;
    engine::Ease _easeMove = engine::Ease::InOutSine;
    bool _withScale = false;
    float _maxScale = 1;
    bool _withAlpha = false;
    float _endAlpha = 1;
    engine::Ease _ease = engine::Ease::Linear; // of the whole sequence, when fading

    bool IsPlaying() const { return _playing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Play();
    void BuildSequence();

    bool _playing = false;
    engine::SequencePtr _sequence;
};

} // namespace Library::Effects
