/*
 * Plays the tween shortcuts for transforms, canvas groups, images and rectangles in a running
 * engine and checks where the values land. A test starts tweens, lets the engine run a counted
 * number of frames and then reads the target. The fixture's frame of 0.125 s is an exact binary
 * fraction, so a 0.25 s tween takes two frames and a 0.5 s tween four, and end values can be
 * compared with ==. The shake tests build engines of their own, for another frame time or for a
 * chosen seed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

struct ShortcutsFixture : ::testing::Test {
    // Members are initialised in declaration order, so the engine exists before the objects are
    // created and before t is bound to a transform.
    Engine eng{[] {
        Engine::Settings settings;
        settings.frameTime = 0.125f;
        return settings;
    }()};
    GameObject* parent = GameObject::Create("Parent");
    GameObject* object = GameObject::Create("Object", parent);
    Transform& t = object->GetTransform();

    // With the parent at x = 10, world and local x differ by 10, so a tween working in the wrong
    // space misses its expected value.
    ShortcutsFixture() { parent->GetTransform().SetLocalPosition({10, 0, 0}); }
};

} // namespace

TEST_F(ShortcutsFixture, MovesInWorldAndLocalSpaceAndPerAxis) {
    t.SetLocalPosition({1, 2, 3});
    TweenPosition(t, {20, 5, 0}, 0.5f);
    eng.RunFrames(4);
    EXPECT_EQ(t.Position(), Vector3(20, 5, 0));
    EXPECT_EQ(t.LocalPosition(), Vector3(10, 5, 0));

    // Both run during the same two frames, so an axis tween that wrote back the whole vector it
    // had read at its start would undo the other one.
    TweenLocalPositionY(t, -1, 0.25f);
    TweenLocalPositionZ(t, 4, 0.25f);
    eng.RunFrames(2);
    EXPECT_EQ(t.LocalPosition(), Vector3(10, -1, 4)) << "each axis tween leaves the others alone";

    TweenPositionX(t, 0, 0.25f);
    eng.RunFrames(2);
    EXPECT_EQ(t.Position(), Vector3(0, -1, 4));
    // World x is 0 here, which is local -10; the relative 3 is added to that start and gives -7.
    TweenLocalPositionX(t, 3, 0.25f)->SetRelative();
    TweenPositionY(t, 2, 0.25f);
    TweenPositionZ(t, 0, 0.25f);
    eng.RunFrames(2);
    EXPECT_EQ(t.LocalPosition(), Vector3(-7, 2, 0));
}

TEST_F(ShortcutsFixture, ScalesAndRotations) {
    TweenScale(t, 2, 0.25f);
    // Linear ease puts the angle at half of 720 after two of the four frames. Taking the shortest
    // way round would not turn at all, since 0 and 720 look the same.
    TweenRotation(t, 720, 0.5f)->SetEase(Ease::Linear);
    eng.RunFrames(2);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(t.Rotation(), 360) << "full turns are gone through, not skipped";
    eng.RunFrames(2);
    EXPECT_EQ(t.Rotation(), 720);

    TweenScale(t, Vector3(1, 3, 1), 0.25f);
    TweenLocalRotation(t, -8, 0.25f);
    eng.RunFrames(2);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 3, 1));
    EXPECT_EQ(t.LocalRotation(), -8);
    TweenScaleX(t, 0.5f, 0.25f);
    // Counted from the y scale of 3 set just before, so the end is 2.955.
    TweenScaleY(t, -0.045f, 0.25f)->SetRelative();
    TweenScaleZ(t, 0, 0.25f);
    eng.RunFrames(2);
    EXPECT_EQ(t.LocalScale(), Vector3(0.5f, 3 - 0.045f, 0));
}

TEST_F(ShortcutsFixture, FadesAndColoursOfGroupsAndImages) {
    auto* group = object->AddComponent<CanvasGroup>();
    auto* image = object->AddComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    TweenAlpha(*group, 0, 0.5f);
    TweenAlpha(*image, 0.2f, 0.5f);
    eng.RunFrames(2);
    // No linear ease is asked for, so the half-way value is only held to lie strictly between the
    // ends.
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    EXPECT_EQ(image->GetColor().r, 1) << "a fade keeps the colour";
    eng.RunFrames(2);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.2f}));

    TweenColor(*image, {0, 1, 0, 1}, 0.25f);
    eng.RunFrames(2);
    EXPECT_EQ(image->GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(ShortcutsFixture, AnchoredPositionsOfRectangles) {
    auto* panel = RectTransform::Create("Panel");
    auto* rect = RectTransform::Create("Card", panel)->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, -35});
    TweenAnchoredPosition(*rect, {-4.6f, 8.9f}, 0.5f);
    eng.RunFrames(4);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-4.6f, 8.9f));
    TweenAnchoredPositionX(*rect, 100, 0.25f);
    // Starts from the 8.9 reached above and ends at 9.9.
    TweenAnchoredPositionY(*rect, 1, 0.25f)->SetRelative();
    eng.RunFrames(2);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 9.9f);
    // Finished tweens are no longer held, so there is nothing left to kill for this element.
    EXPECT_EQ(KillTweens(rect), 0);
}

TEST_F(ShortcutsFixture, UiTweensAreFoundByTheirElementAndByTheirObject) {
    auto* group = object->AddComponent<CanvasGroup>();
    auto* image = object->AddComponent<Image>();
    auto fade = TweenAlpha(*group, 0, 1);
    auto tint = TweenColor(*image, {0, 0, 0, 1}, 1);
    auto move = TweenScale(t, 2, 1);
    // The returned count shows what was matched: the group's pointer finds the fade alone and
    // leaves the other two for the object.
    EXPECT_EQ(KillTweens(group), 1);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(KillTweens(object), 2) << "the object's components and transform";
    EXPECT_FALSE(tint->IsActive());
    EXPECT_FALSE(move->IsActive());
}

TEST_F(ShortcutsFixture, AFadeOfADestroyedComponentIsDropped) {
    auto* image = object->AddComponent<Image>();
    auto fade = TweenAlpha(*image, 0, 1);
    eng.Step();
    // Only the component goes and its object stays, so the fade has to be tied to the component's
    // own lifetime.
    GameObject::Destroy(image);
    eng.RunFrames(2);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(ShortcutsFixture, APunchSwingsOutAndComesBackToRest) {
    t.SetLocalPosition({1, 1, 0});
    // 0.25 s is two frames, so the first step lands in the middle of the swing: 1 + 0.2 = 1.2.
    TweenPunchPosition(t, {0, 0.2f, 0}, 0.25f, 1, 0);
    eng.Step();
    EXPECT_NEAR(t.LocalPosition().y, 1.2f, 1e-5f) << "one swing: at its height half-way";
    eng.Step();
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 0));

    // Both begin at the resting scale, so afterwards they tell how far x went to either side of
    // it.
    float lowest = 1, highest = 1;
    TweenPunchScale(t, {0.5f, 0.5f, 0}, 1, 4, 1)->OnUpdate([&] {
        lowest = std::min(lowest, t.LocalScale().x);
        highest = std::max(highest, t.LocalScale().x);
    });
    TweenPunchRotation(t, 30, 1, 2, 0.5f);
    eng.RunFrames(8);
    EXPECT_GT(highest, 1.3f);
    EXPECT_LT(lowest, 0.9f) << "elastic: swings back past the rest";
    EXPECT_EQ(t.LocalScale(), Vector3::One());
    EXPECT_EQ(t.LocalRotation(), 0);
}

TEST_F(ShortcutsFixture, AShakeStaysWithinItsStrengthAndEndsAtRest) {
    // The calls below take no engine, yet it is this one's frames that play the shakes.
    Engine sixty;
    auto* shaken = GameObject::Create("Panel");
    Transform& p = shaken->GetTransform();
    p.SetLocalPosition({5, 0, 0});
    float farthest = 0;
    bool moved = false;
    TweenShakePosition(p, 0.3f, {10, 0, 0}, 10, 90)->OnUpdate([&] {
        farthest = std::max(farthest, std::abs(p.LocalPosition().x - 5));
        // Remembered while the shake plays, because the final position is the resting one again.
        moved = moved || p.LocalPosition().x != 5;
        EXPECT_EQ(p.LocalPosition().y, 0) << "no strength on y";
    });
    TweenShakeRotation(p, 0.2f, 17, 2, 0, true);
    // At 1/60 s the longer shake needs 18 frames, so both are over after 20.
    sixty.RunFrames(20);
    EXPECT_TRUE(moved);
    EXPECT_LE(farthest, 10.0f);
    EXPECT_EQ(p.LocalPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(p.LocalRotation(), 0);
}

TEST_F(ShortcutsFixture, AJumpArrivesAndHopsOnTheWay) {
    t.SetLocalPosition({0, 0, 0});
    TweenLocalJump(t, {4, 0, 0}, 0.3f, 1, 0.5f)->SetEase(Ease::Linear);
    eng.RunFrames(2);
    // Half of the way to 4, at the moment when the single hop is at its peak of 0.3.
    EXPECT_FLOAT_EQ(t.LocalPosition().x, 2);
    EXPECT_NEAR(t.LocalPosition().y, 0.3f, 1e-5f);
    eng.RunFrames(2);
    EXPECT_EQ(t.LocalPosition(), Vector3(4, 0, 0));
    // Local x is 4 under a parent at 10, so this jump in world space goes from 14 back to 10.
    TweenJump(t, {10, 0, 0}, 1, 2, 0.5f);
    eng.RunFrames(4);
    EXPECT_EQ(t.Position(), Vector3(10, 0, 0));
}

TEST(TweenShake, TheSameSeedShakesTheSameWay) {
    // Every call builds and destroys its own engine, so two runs differ in nothing but the seed.
    // The recorded path covers the whole 0.5 s.
    auto shake = [](uint32_t seed) {
        Engine::Settings settings;
        settings.randomSeed = seed;
        Engine eng(settings);
        Transform& t = GameObject::Create("Panel")->GetTransform();
        std::vector<float> path;
        TweenShakePosition(t, 0.5f, {1, 1, 0}, 6)->OnUpdate([&] { path.push_back(t.LocalPosition().x); });
        eng.RunFrames(30);
        return path;
    };
    EXPECT_EQ(shake(7), shake(7));
    EXPECT_NE(shake(7), shake(8));
}
