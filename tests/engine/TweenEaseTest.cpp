/*
 * Checks the easing curves, which map a progress of 0 to 1 to an eased value. Single points pin
 * down the shape of each curve, while properties shared by whole families catch mistakes between
 * those points: exact ends, mirrored In and Out forms, and the symmetry of InOut. Curves that
 * overshoot on purpose are checked separately, since their values may leave the range. The names
 * of the curves must also convert to and from text.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

} // namespace

TEST(TweenEase, KnownPointsOfTheCurves) {
    // Most values can be worked out by hand. InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875, and
    // InExpo at 0.5 is 2 to the power of -5 = 0.03125. InBounce at 0.5 is 1 - 0.765625 = 0.234375,
    // the mirror of OutBounce.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710677f},  {Ease::InOutSine, 0.25f, 0.14644662f},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 0.13397460f},
        {Ease::OutCirc, 0.5f, 0.86602540f},  {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << EnumName(p.ease) << " at " << p.t;
}

TEST(TweenEase, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
    // Goes through the enum itself, so a newly added curve is tested here without any change.
    for (Ease ease : EnumValues<Ease>()) {
        // Exact equality on purpose: a finished tween must land on its end value without a
        // rounding error. Progress outside 0 to 1 is held at the nearer end.
        EXPECT_EQ(Evaluate(ease, 0), 0.0f) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 2), 1.0f) << EnumName(ease);
        // Near the ends the curves approach their end values (Circ steeply).
        EXPECT_NEAR(Evaluate(ease, 0.0001f), 0.0f, 0.02f) << EnumName(ease);
        // Catches a curve that is right at its ends only through a special case and jumps just
        // beside them. The tolerance leaves room for OutCirc, which is already at about 0.014 when
        // t is 0.0001.
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1.0f, 0.02f) << EnumName(ease);
    }
}

TEST(TweenEase, InOutCurvesAreSymmetricAndOutMirrorsIn) {
    const Ease pairs[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},          {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}, {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    // The names follow the column order of the table: In, Out, InOut.
    for (const auto& [in, out, inOut] : pairs) {
        // Values below one half are enough, because each check also evaluates the curve at 1 - t.
        for (float t : {0.1f, 0.3f, 0.45f}) {
            // For the quadratic pair at 0.3, Out gives 0.51 and In at 0.7 gives 0.49, which add up
            // to 1.
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << EnumName(out) << " at " << t;
            EXPECT_NEAR(Evaluate(inOut, t), 1 - Evaluate(inOut, 1 - t), 1e-5f) << EnumName(inOut) << " at " << t;
        }
    }
}

TEST(TweenEase, OvershootingCurvesLeaveTheRange) {
    // Start at the ends of the normal range, so they move only if a curve really goes beyond it.
    float lowest = 0, highest = 1;
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        lowest = std::min(lowest, Evaluate(Ease::InBack, t));
        highest = std::max(highest, Evaluate(Ease::OutElastic, t));
        EXPECT_GE(Evaluate(Ease::OutBounce, t), 0.0f);
        EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f);
    }
    EXPECT_NEAR(lowest, -0.1f, 0.01f); // Back overshoots by about 10 %
    EXPECT_GT(highest, 1.3f);
}

TEST(TweenEase, NamesReadFromData) {
    EXPECT_EQ(ParseEnum<Ease>("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(EnumName(Ease::OutBounce), "OutBounce");
    // An unknown name gives an empty result and no default curve.
    EXPECT_FALSE(TryParseEnum<Ease>("Wobbly"));
}
