#pragma once
#include "engine/Enum.h"

namespace engine {

// The easing curves of tweens: how progress in time (0..1) maps to progress in value.
// In: slow start; Out: slow end; InOut: both. Back overshoots, Elastic springs, Bounce bounces.
VORREL_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce)

// The ease of a tween that was given none.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress at time progress t. Exactly 0 at t <= 0 and exactly 1 at t >= 1 for every
// curve, so a tween lands on its end values; between, Back and Elastic may leave 0..1.
float Evaluate(Ease ease, float t);

} // namespace engine
