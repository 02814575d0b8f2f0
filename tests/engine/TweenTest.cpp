/*
 * Checks the core of the tweens: start and end values, easing, delays, loops, callbacks, pausing,
 * killing, and what happens when a target or the engine goes away. A value tween is made of a
 * getter, a setter, an end value and a duration; the manager plays it as the engine steps, and the
 * test keeps a handle to steer and question it. The getter is read when the tween starts and not
 * when it is made, so delays and relative ends have to be set before the first played frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

using namespace engine;

namespace {

// Frames of 1/8 s: every time below is a whole number of frames, exactly.
Engine::Settings EighthFrames() {
    Engine::Settings settings;
    settings.frameTime = 0.125f;
    return settings;
}

// Gives the tests an engine, one float to tween and a list that receives the names of callbacks in
// the order they ran.
struct TweenFixture : ::testing::Test {
    Engine eng{EighthFrames()};
    float value = 0;
    std::vector<std::string> calls;

    // Reads and writes the fixture's value through closures, so a test may still change value
    // until the tween starts.
    TweenerPtr<float> ValueTo(float end, float duration) {
        return TweenValue<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // The name is captured by copy because the callback runs after this call has returned.
    std::function<void()> Record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

} // namespace

TEST_F(TweenFixture, ReachesTheExactEndValueAndIsKilled) {
    value = 0.1f;
    auto tween = ValueTo(0.7f, 1);
    tween->SetEase(Ease::Linear);
    eng.Step();
    // One of eight frames has passed: 0.1 + 0.075 = 0.175.
    EXPECT_FLOAT_EQ(value, 0.1f + 0.6f * 0.125f) << "plays in the frame it was made in";
    eng.RunFrames(3);
    EXPECT_FLOAT_EQ(value, 0.4f);
    eng.RunFrames(4);
    EXPECT_EQ(value, 0.7f) << "exactly the end, not 0.1 + (0.7 - 0.1) * 1";
    // The handle still answers after the manager has let the tween go: it is complete and no
    // longer active.
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenFixture, EndIsReachedWithFrameTimesThatDoNotAddUpExactly) {
    Engine sixty; // 1/60 s frames
    float v = 0;
    auto tween = TweenValue<float>([&] { return v; }, [&](float x) { v = x; }, 3, 0.5f);
    // Thirty times 1/60 s summed in floating point need not make exactly 0.5, so a tiny shortfall
    // must not leave the tween waiting for one more frame.
    sixty.RunFrames(30);
    EXPECT_EQ(v, 3.0f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenFixture, DefaultEaseIsOutQuadAndTheStartIsReadWhenTheTweenStarts) {
    auto tween = ValueTo(8, 1);
    tween->SetDelay(0.5f);
    eng.RunFrames(2); // 0.25 s of the delay
    value = 4;        // changed before the start: the tween starts from here
    eng.RunFrames(2); // the delay is over: still at its start
    EXPECT_EQ(value, 4);
    eng.RunFrames(4); // half-way
    // OutQuad is at 0.75 after half the time, so the value is 4 + 4 * 0.75 = 7. Had the start been
    // read at creation, it would be 6.
    EXPECT_FLOAT_EQ(value, 4 + 4 * Evaluate(Ease::OutQuad, 0.5f));
    EXPECT_EQ(tween->GetEase(), DEFAULT_EASE);
}

TEST_F(TweenFixture, RelativeEndIsAnOffsetFromTheStart) {
    value = 5;
    // The end is worked out from the value at the start: 5 - 2 = 3.
    ValueTo(-2, 0.5f)->SetRelative();
    eng.RunFrames(4);
    EXPECT_EQ(value, 3);
}

TEST_F(TweenFixture, ValueTweensOfEveryKind) {
    int count = 0;
    Vector2 v2{};
    Vector3 v3{1, 1, 1};
    Color color{1, 1, 1, 1};
    TweenValue<int>([&] { return count; }, [&](int c) { count = c; }, 10, 1)->SetEase(Ease::Linear);
    TweenValue<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, 4), 1)->SetEase(Ease::Linear);
    TweenValue<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(3, 5, 7), 1)->SetEase(Ease::Linear);
    TweenValue<Color>([&] { return color; }, [&](Color c) { color = c; }, Color{0, 0.5f, 0, 0}, 1)
        ->SetEase(Ease::Linear);
    eng.RunFrames(3); // 0.375
    // 10 * 0.375 is 3.75; cutting off the fraction would give 3.
    EXPECT_EQ(count, 4) << "rounded to the nearest";
    EXPECT_FLOAT_EQ(v2.y, 1.5f);
    EXPECT_FLOAT_EQ(v3.z, 1 + 6 * 0.375f);
    EXPECT_FLOAT_EQ(color.g, 1 - 0.5f * 0.375f);
    eng.RunFrames(5);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(v2, Vector2(2, 4));
    EXPECT_EQ(v3, Vector3(3, 5, 7));
    EXPECT_EQ(color, (Color{0, 0.5f, 0, 0}));
}

TEST_F(TweenFixture, CallbacksComeInOrderAndOnStartWaitsForTheDelay) {
    int updates = 0;
    auto tween = ValueTo(1, 0.25f);
    tween->SetDelay(0.25f).OnStart(Record("start")).OnComplete(Record("complete")).OnKill(Record("kill"));
    tween->OnUpdate([&] { ++updates; });
    eng.Step();
    EXPECT_TRUE(calls.empty());
    // The second frame uses up the 0.25 s of delay, and OnStart runs in that same frame.
    eng.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    // Two of these frames finish the tween; the other three show that an ended tween calls nothing
    // more.
    eng.RunFrames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_EQ(updates, 3) << "at the start, half-way and at the end";
}

TEST_F(TweenFixture, RestartLoopsJumpBackAndYoyoLoopsRunBack) {
    float restart = 0, yoyo = 0;
    auto a = TweenValue<float>([&] { return restart; }, [&](float v) { restart = v; }, 1, 0.5f);
    a->SetLoops(3, LoopType::Restart).SetEase(Ease::Linear);
    auto b = TweenValue<float>([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1, 0.5f);
    b->SetLoops(3, LoopType::Yoyo).SetEase(Ease::Linear);
    std::vector<float> restartSeen, yoyoSeen;
    for (int i = 0; i < 12; ++i) {
        eng.Step();
        restartSeen.push_back(restart);
        yoyoSeen.push_back(yoyo);
    }
    // A pass is four frames. The moment one pass ends is already the start of the next, so frames
    // 4 and 8 show 0, and only the last pass shows its end value of 1.
    EXPECT_EQ(restartSeen, (std::vector<float>{0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}));
    // The second pass runs backwards, so the turns show 1 and then 0, and an odd number of passes
    // finishes at 1.
    EXPECT_EQ(yoyoSeen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
}

TEST_F(TweenFixture, EvenYoyoLoopsEndBackAtTheStart) {
    value = 2;
    auto tween = ValueTo(6, 0.25f);
    // Two passes of two frames each: out to 6 and back. Finishing must therefore leave 2, not the
    // end value that was passed in.
    tween->SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutBack);
    eng.RunFrames(4);
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenFixture, EndlessLoopsRunUntilKilled) {
    auto tween = ValueTo(1, 0.25f);
    tween->SetLoops(-1, LoopType::Yoyo).OnComplete(Record("complete"));
    eng.RunFrames(1002);
    EXPECT_TRUE(tween->IsPlaying());
    // Odd passes run forward, so the end of the 501st is at 1 and not at 0.
    EXPECT_EQ(value, 1) << "125.25 s: turning at the end of the 501st pass";
    tween->Kill();
    EXPECT_FALSE(tween->IsActive());
    // A plain Kill is not a completion, and neither is the end of a pass, so OnComplete has not
    // run.
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenFixture, CompleteJumpsToTheEndWithCallbacksAndKillWithoutCompleteDoesNot) {
    auto done = ValueTo(3, 1);
    done->OnComplete(Record("complete")).OnKill(Record("kill"));
    eng.Step();
    // The end value is set and both callbacks have run by the time this returns; no further frame
    // is needed.
    done->Complete();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(done->IsActive());
    done->Complete(); // a dead handle does nothing
    done->Kill();
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    auto stopped = ValueTo(10, 1);
    stopped->OnComplete(Record("complete")).OnKill(Record("kill"));
    eng.Step();
    const float midway = value;
    stopped->Kill();
    // Eight frames would have been enough to reach 10, so the unchanged value shows that Kill
    // leaves it where it was.
    eng.RunFrames(10);
    EXPECT_EQ(value, midway);
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
}

TEST_F(TweenFixture, KillWithCompleteOfAnUnstartedAndOfAnEndlessTween) {
    auto waiting = ValueTo(5, 1);
    waiting->SetDelay(2).OnStart(Record("start"));
    // No frame has been played and the delay is 2 s, yet completing skips the wait, runs OnStart
    // and sets the end value.
    waiting->Kill(true);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});

    value = 0;
    auto endless = ValueTo(1, 0.5f);
    endless->SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete(Record("complete"));
    eng.RunFrames(5); // 0.625 s: on the way back
    // 0.125 s into the second pass of 0.5 s, a quarter of the way back: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);
    endless->Complete();
    EXPECT_EQ(value, 1) << "the end of the next forward pass";
    // The "start" from the first half is still in the list, so only the last entry is compared.
    EXPECT_EQ(calls.back(), "complete");
}

TEST_F(TweenFixture, KillAndCompleteFromTheTweensOwnCallbacks) {
    auto self = ValueTo(1, 1);
    // Kill arrives while the tween is being updated, so the manager has to cope with a tween that
    // ends in the middle of its own pass.
    self->OnUpdate([&] { self->Kill(); }).OnKill(Record("kill"));
    eng.Step();
    EXPECT_EQ(calls, std::vector<std::string>{"kill"});
    EXPECT_FALSE(self->IsActive());

    calls.clear();
    auto finishing = ValueTo(2, 1);
    // Completing inside OnStart ends the tween before its first step is over; the rest of that
    // step must not move the value again or report a second completion.
    finishing->OnStart([&] { finishing->Complete(); }).OnComplete(Record("complete"));
    eng.Step();
    EXPECT_EQ(value, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    self.reset();
    finishing.reset(); // the handles' own captures are freed (no cycle left behind)
}

TEST_F(TweenFixture, PauseHoldsTheTweenAndPlayGoesOn) {
    auto tween = ValueTo(1, 0.5f);
    tween->SetEase(Ease::Linear);
    eng.Step();
    tween->Pause();
    EXPECT_FALSE(tween->IsPlaying());
    // Longer than the whole tween, so any time counted during the pause would show in the value.
    eng.RunFrames(10);
    EXPECT_FLOAT_EQ(value, 0.25f);
    tween->Play();
    // 0.125 s had been played before the pause, and three frames make up the rest of the 0.5 s.
    eng.RunFrames(3);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenFixture, RealTimeByDefaultGameTimeWhenAsked) {
    eng.GetTime().SetTimeScale(0);
    float real = 0, game = 0;
    TweenValue<float>([&] { return real; }, [&](float v) { real = v; }, 1, 0.5f);
    // Here true selects game time, which follows the time scale; the tween above keeps to real
    // time and finishes even at scale 0.
    TweenValue<float>([&] { return game; }, [&](float v) { game = v; }, 1, 0.5f)->SetUpdate(true);
    bool called = false;
    DelayedCall(0.25f, [&] { called = true; });
    eng.RunFrames(4);
    EXPECT_EQ(real, 1);
    EXPECT_TRUE(called) << "delayed calls run on real time";
    EXPECT_EQ(game, 0) << "game time stands still at time scale 0";
    eng.GetTime().SetTimeScale(2);
    // Two frames of 0.125 s at scale 2 make 0.5 s, the whole duration.
    eng.RunFrames(2);
    EXPECT_EQ(game, 1) << "twice as fast at time scale 2";
}

TEST_F(TweenFixture, DelayedCallRunsOnceAtItsTimeAndCanBeKilled) {
    int calledAt = -1;
    // 0.375 s is three frames, and FrameCount reads 3 during the third.
    DelayedCall(0.375f, [&] { calledAt = Time::Get().FrameCount(); });
    auto killed = DelayedCall(0.25f, Record("killed"));
    eng.Step();
    // One of its two frames has passed, so the call is stopped before it is due.
    killed->Kill();
    eng.RunFrames(10);
    EXPECT_EQ(calledAt, 3);
    EXPECT_TRUE(calls.empty());
    int immediate = 0;
    DelayedCall(0, [&] { ++immediate; });
    eng.RunFrames(3);
    EXPECT_EQ(immediate, 1) << "a delay of 0 waits for the next pass";
}

TEST_F(TweenFixture, ATweenOfADestroyedObjectIsDroppedWithoutTouchingIt) {
    auto* object = GameObject::Create("Box");
    auto tween = TweenPosition(object->GetTransform(), {10, 0, 0}, 1);
    tween->OnKill(Record("kill")).OnComplete(Record("complete"));
    eng.Step();
    GameObject::Destroy(object);
    eng.Step(); // destroyed and freed at the end of this frame
    // The first pass after the object was freed: the tween has to be dropped before it writes to
    // the transform, which is no longer there.
    eng.Step();
    EXPECT_FALSE(tween->IsActive());
    EXPECT_TRUE(calls.empty()) << "its callbacks belong to what is gone";
    tween->Complete(); // still nothing to touch
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0);
}

TEST_F(TweenFixture, ALinkedTweenDiesWithItsObject) {
    auto* owner = GameObject::Create("Owner");
    auto linked = ValueTo(1, 1);
    // The tweened value belongs to the fixture, so nothing but this link ties the tween to the
    // owner.
    linked->SetLink(owner);
    // Has no link and serves as the comparison: destroying the owner must not end it.
    auto free = TweenValue<float>([] { return 0.0f; }, [](float) {}, 1, 1);
    eng.Step();
    GameObject::Destroy(owner);
    eng.RunFrames(2);
    EXPECT_FALSE(linked->IsActive());
    EXPECT_TRUE(free->IsActive());
    // The tween is already dead here, and a null owner is refused all the same.
    EXPECT_THROW(linked->SetLink(nullptr), std::invalid_argument);
}

TEST_F(TweenFixture, KillTweensByTransformByObjectAndByLink) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto move = TweenPosition(a->GetTransform(), {1, 0, 0}, 1);
    auto scale = TweenScale(a->GetTransform(), 2, 1);
    auto linked = ValueTo(1, 1);
    linked->SetLink(a);
    auto other = TweenPosition(b->GetTransform(), {1, 0, 0}, 1);
    eng.Step();

    // The transform's address matches the tweens that move it, but not the one that is merely
    // linked to its object.
    EXPECT_EQ(KillTweens(&a->GetTransform()), 2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(scale->IsActive());
    EXPECT_TRUE(linked->IsActive());

    // Both transform tweens are gone, so the count of 1 is the linked tween, found through its
    // object.
    EXPECT_EQ(KillTweens(a, true), 1);
    EXPECT_EQ(value, 1) << "killed with completing";
    EXPECT_TRUE(other->IsActive());
    // Null matches nothing, although b's tween is still active.
    EXPECT_EQ(KillTweens(nullptr), 0);
    EXPECT_EQ(TweenManager::Get().KillAll(), 1);
    EXPECT_FALSE(other->IsActive());
}

TEST_F(TweenFixture, TweensMadeByACallbackStartWithTheNextFrame) {
    TweenPtr second;
    // The new tween is added while the manager is in the middle of a pass.
    ValueTo(1, 0.125f)->OnComplete([&] { second = ValueTo(0, 0.25f); });
    eng.Step();
    // Had the new tween joined the same pass, value would already have dropped below 1.
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(second);
    eng.Step();
    EXPECT_LT(value, 1);
    EXPECT_GT(value, 0);
}

TEST_F(TweenFixture, ACallbackThatThrowsIsLoggedAndTheTweenGoesOn) {
    Log::Capture log;
    auto tween = ValueTo(1, 0.25f);
    tween->OnStart([] { throw std::runtime_error("broken start"); });
    // The exception must not leave RunFrames: it is logged, and the tween still reaches its end in
    // these two frames.
    eng.RunFrames(2);
    EXPECT_TRUE(log.Contains("broken start"));
    EXPECT_EQ(value, 1);
}

TEST_F(TweenFixture, BadSettingsAreClearErrors) {
    EXPECT_THROW(ValueTo(1, -1), std::invalid_argument);
    EXPECT_THROW(TweenValue<float>(
                     nullptr, [](float) {}, 1, 1),
                 std::invalid_argument);
    auto tween = ValueTo(1, 1);
    EXPECT_THROW(tween->SetDelay(-0.5f), std::invalid_argument);
    // -1 stands for endless loops, so it is the one negative count that is not turned down here.
    EXPECT_THROW(tween->SetLoops(0), std::invalid_argument);
    EXPECT_THROW(tween->SetLoops(-2), std::invalid_argument);
    EXPECT_THROW(DelayedCall(1, nullptr), std::invalid_argument);
    eng.Step();
    // The value itself would be fine, only the moment is wrong, hence a logic_error.
    EXPECT_THROW(tween->SetDelay(1), std::logic_error) << "too late once it plays";
    EXPECT_THROW(tween->SetRelative(), std::logic_error);
}

TEST(TweenManagerLifetime, HandlesOutliveTheEngineHarmlessly) {
    // Declared outside the block so that the handle is still held when the engine, its manager and
    // the target object are gone.
    TweenPtr tween;
    {
        Engine eng;
        auto* object = GameObject::Create("A");
        tween = TweenPosition(object->GetTransform(), {1, 1, 0}, 5);
        tween->OnKill([tween] {}); // a capture of its own handle is freed with the manager
        eng.Step();
    }
    EXPECT_FALSE(tween->IsActive());
    // Both calls would normally write the end value; with the target gone they have to return
    // without doing anything.
    tween->Complete();
    tween->Kill(true);
}
