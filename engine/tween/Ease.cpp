/*
 * Maps linear time progress to eased progress. Evaluate settles both ends itself and passes only 0
 * < t < 1 to Curve, which picks a formula by enumerator. The formulas count on that range: the
 * circular ones take square roots that turn negative outside it. No state is kept, so a call
 * depends on its arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;             // overshoot of Back, about 10 %
constexpr float BACK_IN_OUT = BACK * 1.525f; // the same overshoot on each half
constexpr float ELASTIC_PERIOD = 2 * PI / 3; // radians per unit of 10 t
constexpr float ELASTIC_IN_OUT_PERIOD = 2 * PI / 4.5f;

// Multiplies t by itself n - 1 times, so n must be at least 1; 0 would still return t.
float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float PowerIn(float t, int n) { return Power(t, n); }
float PowerOut(float t, int n) { return 1 - Power(1 - t, n); }
// The halves meet at 0.5: for n = 3, 4 * 0.125 = 0.5 on the left and 1 - 1 / 2 = 0.5 on the right.
float PowerInOut(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

// Four parabolas of the same steepness that touch 1 where they join. The first gets there at t = 1
// / 2.75, as 7.5625 is 2.75 squared; the next ones dip to 0.75, 0.9375 and 0.984375.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI / 2);
    case Ease::OutSine: return std::sin(t * PI / 2);
    case Ease::InOutSine: return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad: return PowerIn(t, 2);
    case Ease::OutQuad: return PowerOut(t, 2);
    case Ease::InOutQuad: return PowerInOut(t, 2);
    case Ease::InCubic: return PowerIn(t, 3);
    case Ease::OutCubic: return PowerOut(t, 3);
    case Ease::InOutCubic: return PowerInOut(t, 3);
    case Ease::InQuart: return PowerIn(t, 4);
    case Ease::OutQuart: return PowerOut(t, 4);
    case Ease::InOutQuart: return PowerInOut(t, 4);
    case Ease::InQuint: return PowerIn(t, 5);
    case Ease::OutQuint: return PowerOut(t, 5);
    case Ease::InOutQuint: return PowerInOut(t, 5);
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack: return (BACK + 1) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
        // InBack turned about the centre, 1 - InBack(1 - t), written out with u = t - 1.
        float u = t - 1;
        return 1 + (BACK + 1) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
        float u = 2 * t;
        if (t < 0.5f) return u * u * ((BACK_IN_OUT + 1) * u - BACK_IN_OUT) / 2;
        u -= 2;
        return (u * u * ((BACK_IN_OUT + 1) * u + BACK_IN_OUT) + 2) / 2;
    }
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ELASTIC_PERIOD) + 1;
    case Ease::InOutElastic: {
        // At t = 0.5 the wave is sin(-PI / 2) = -1, so both branches give 0.5 and the curve has no
        // step there.
        float wave = std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD);
        return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
    }
    // The bounce curves all reuse BounceOut: mirrored here, and at half size on each side for
    // InOutBounce.
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t; // a value outside the enumeration eases linearly
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends cannot be left to Curve: InExpo at 0 would give 2^-10, about 0.001, instead of 0.
    if (!(t > 0)) return 0; // also NaN
    if (t >= 1) return 1;
    return Curve(ease, t);
}

} // namespace engine
