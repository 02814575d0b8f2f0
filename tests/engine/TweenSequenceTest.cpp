/*
 * Plays sequences of tweens, intervals and callbacks frame by frame and compares the values and
 * the callback order with a timeline worked out by hand. A sequence owns its parts: they follow
 * its clock, loops and ease, and they end with it. With frames of 0.125 s, frame n shows the state
 * at n / 8 seconds, which is how expected values and frame numbers can be read. Values are mostly
 * compared exactly, since the linear tweens step by binary fractions. The later tests cover
 * stopping a sequence early, misuse of its parts, and looping sequences inside others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

using namespace engine;

namespace {

// Frames of 1/8 s, so that every time below falls on a frame exactly; each frame of the engine
// is numbered from 1.
struct SequenceFixture : ::testing::Test {
    // The lambda is called on the spot, because the frame time has to be in the settings before
    // the engine is constructed.
    Engine eng{[] {
        Engine::Settings settings;
        settings.frameTime = 0.125f;
        return settings;
    }()};
    float a = 0, b = 0;
    std::vector<std::string> calls;

    TweenerPtr<float> Linear(float& target, float end, float duration) {
        // Reads and writes the target by reference, so the variable must outlive the tween. There
        // is no start value here: the tween takes it from the getter.
        auto tween = TweenValue<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration);
        // Replaces the default ease, so that equal times give equal steps the tests can list.
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // Records the callback with the frame it ran in.
    std::function<void()> Record(std::string what) {
        // The frame number is read when the callback runs, not when it is recorded. The text is
        // copied into the callback, as the parameter is gone by then.
        return [this, what] { calls.push_back(what + "@" + std::to_string(Time::Get().FrameCount())); };
    }
};

} // namespace

TEST_F(SequenceFixture, AppendFollowsOnJoinRunsAlongsideIntervalsWait) {
    auto sequence = MakeSequence();
    // Join starts together with the tween appended last and, being shorter, adds no length: 0.5 +
    // 0.25 + 0.5 = 1.25 s, or ten frames.
    sequence->Append(Linear(a, 1, 0.5f)).Join(Linear(b, 2, 0.25f)).AppendInterval(0.25f).Append(Linear(a, 0, 0.5f));
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.25f);
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 10; ++i) {
        eng.Step();
        seen.emplace_back(a, b);
    }
    const std::vector<std::pair<float, float>> expected = {
        {0.25f, 1}, {0.5f, 2}, {0.75f, 2}, {1, 2}, // first pair
        {1, 2},     {1, 2},                        // interval
        {0.75f, 2}, {0.5f, 2}, {0.25f, 2}, {0, 2}, // the second tween of `a` starts where the first ended
    };
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceFixture, InsertPlacesAtATimeAndPrependIntervalShiftsEverything) {
    auto sequence = MakeSequence();
    // The prepended interval moves what is already there: the tween from 0.5 to 0.75 s and the
    // mark from 0.25 to 0.5 s, which is frame 4. The end comes at 1 s, frame 8.
    sequence->Insert(0.5f, Linear(a, 1, 0.25f)).InsertCallback(0.25f, Record("mark")).PrependInterval(0.25f);
    sequence->OnComplete(Record("complete"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 1);
    eng.RunFrames(6);
    EXPECT_EQ(a, 0) << "the tween starts at 0.75 s (frame 6)";
    eng.Step();
    EXPECT_FLOAT_EQ(a, 0.5f);
    // Runs two frames past the end, to show that completion is reported once.
    eng.RunFrames(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"mark@4", "complete@8"}));
}

TEST_F(SequenceFixture, CallbacksRunInTheFrameThatReachesThem) {
    auto tween = Linear(a, 1, 0.25f);
    tween->OnStart(Record("tween-start")).OnComplete(Record("tween-complete"));
    auto sequence = MakeSequence();
    sequence->AppendCallback(Record("start"))
        .AppendInterval(0.3f)
        .AppendCallback(Record("after-interval"))
        .Append(tween)
        .InsertCallback(0.125f, Record("inserted"));
    sequence->OnStart(Record("seq-start")).OnComplete(Record("seq-complete")).OnKill(Record("seq-kill"));
    eng.RunFrames(8);
    // Callbacks run in order of their time and not of their addition: "inserted" was added last
    // but runs before "after-interval". Completion comes before the kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"seq-start@1", "start@1", "inserted@1", "after-interval@3",
                                               "tween-start@3", "tween-complete@5", "seq-complete@5", "seq-kill@5"}));
}

TEST_F(SequenceFixture, ChainedScalesEachTakeTheirStartFromThePreviousEnd) {
    // The press of a button: down to 0.9, up to 0.95, down to 0.9 again.
    auto* button = GameObject::Create("Button");
    Transform& t = button->GetTransform();
    auto press = MakeSequence();
    press->Append(TweenScale(t, 0.9f, 0.125f)).Append(TweenScale(t, 0.95f, 0.25f)).Append(TweenScale(t, 0.9f, 0.25f));
    eng.Step();
    EXPECT_EQ(t.LocalScale(), Vector3(0.9f, 0.9f, 0.9f));
    eng.Step();
    // Strictly between the two ends, which shows that the second tween began at 0.9. Had it taken
    // its start when it was created, at the full scale, it would come down towards 0.95 from
    // above.
    const float up = t.LocalScale().x;
    EXPECT_GT(up, 0.9f);
    EXPECT_LT(up, 0.95f);
    eng.Step();
    EXPECT_EQ(t.LocalScale().x, 0.95f);
    eng.RunFrames(2);
    EXPECT_EQ(t.LocalScale().x, 0.9f);
    EXPECT_FALSE(press->IsActive());
}

TEST_F(SequenceFixture, RestartLoopsPutThePartsBackAndRunTheCallbacksEachCycle) {
    auto sequence = MakeSequence();
    sequence->Append(Linear(a, 1, 0.25f)).Append(Linear(b, 1, 0.25f)).AppendCallback(Record("end"));
    sequence->InsertCallback(0, Record("begin"));
    // Frame 4 is both the end of the first cycle and the start of the second, so both callbacks
    // run in it and the values already show the start. After the last cycle nothing follows, and
    // the values stay at their end.
    sequence->SetLoops(2, LoopType::Restart);
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 8; ++i) {
        eng.Step();
        seen.emplace_back(a, b);
    }
    const std::vector<std::pair<float, float>> expected = {
        {0.5f, 0}, {1, 0}, {1, 0.5f},         // first cycle
        {0, 0},                               // 0.5 s: the second cycle begins, both back at their start
        {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, // the end
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin@1", "end@4", "begin@4", "end@8"}));
}

TEST_F(SequenceFixture, YoyoLoopsPlayTheTimelineBackwards) {
    auto sequence = MakeSequence();
    // The callback sits at 0.25 s of a 0.5 s timeline. On the way back it is passed at 1 - 0.25 =
    // 0.75 s, which is frame 6.
    sequence->Append(Linear(a, 1, 0.25f)).Append(Linear(b, 1, 0.25f)).InsertCallback(0.25f, Record("middle"));
    sequence->SetLoops(2, LoopType::Yoyo);
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 8; ++i) {
        eng.Step();
        seen.emplace_back(a, b);
    }
    const std::vector<std::pair<float, float>> expected = {
        {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, // forward
        {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, // and back, last part first
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle@2", "middle@6"}));
}

TEST_F(SequenceFixture, EndlessLoopingSequenceWithAStartDelay) {
    // A flicker: wait, fade out, fade in; forever.
    auto sequence = MakeSequence();
    // Set before the first frame, because the first fade takes its start from the current value.
    a = 1;
    // The wait is part of the timeline and so repeats in each cycle: four frames of waiting, two
    // of fading out and two of fading in.
    sequence->Append(Linear(a, 0, 0.25f)).Append(Linear(a, 1, 0.25f)).PrependInterval(0.5f);
    sequence->SetLoops(-1);
    std::vector<float> seen;
    for (int i = 0; i < 16; ++i) {
        eng.Step();
        seen.push_back(a);
    }
    const std::vector<float> cycle = {1, 1, 1, 1, 0.5f, 0, 0.5f, 1};
    std::vector<float> expected = cycle;
    expected.insert(expected.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(sequence->IsPlaying());
    // An endless sequence never completes on its own.
    sequence->Kill();
}

TEST_F(SequenceFixture, TheSequencesEaseShapesTheWholeTimeline) {
    auto sequence = MakeSequence();
    sequence->Append(Linear(a, 1, 0.5f)).SetEase(Ease::InQuad);
    // Halfway through, InQuad turns 0.5 into 0.25, so the timeline stands at 0.125 s of 0.5 s and
    // the linear part at a quarter.
    eng.RunFrames(2);
    EXPECT_FLOAT_EQ(a, 0.25f);
    eng.RunFrames(2);
    EXPECT_EQ(a, 1);
}

TEST_F(SequenceFixture, NestedSequencesAndTweenLoopsInside) {
    auto inner = MakeSequence();
    inner->Append(Linear(b, 1, 0.25f));
    auto looped = Linear(a, 1, 0.25f);
    // The loops count towards the length: 2 * 0.25 s here plus 0.25 s of the inner sequence make
    // 0.75 s.
    looped->SetLoops(2, LoopType::Yoyo);
    auto outer = MakeSequence();
    outer->Append(looped).Append(inner);
    EXPECT_FLOAT_EQ(outer->Duration(), 0.75f);
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 6; ++i) {
        eng.Step();
        seen.emplace_back(a, b);
    }
    const std::vector<std::pair<float, float>> expected = {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {0, 1}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0) << "the parts were never played on their own";
}

TEST_F(SequenceFixture, CompleteAndKillOfASequence) {
    auto sequence = MakeSequence();
    sequence->Append(Linear(a, 1, 1)).AppendCallback(Record("end")).Append(Linear(b, 3, 1));
    sequence->OnKill(Record("kill"));
    eng.Step();
    // Jumps to the end within frame 1 but still runs the callbacks it passes, before the kill
    // callback.
    sequence->Complete();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"end@1", "kill@1"})) << "passing the callbacks on the way";

    calls.clear();
    auto part = Linear(a, 0, 1);
    auto killed = MakeSequence();
    killed->Append(part).AppendCallback(Record("never"));
    eng.Step();
    // Unlike Complete, this leaves the value where it is: one frame from 1 towards 0 gives 0.875.
    // The callbacks still ahead are dropped.
    killed->Kill();
    eng.RunFrames(10);
    EXPECT_FLOAT_EQ(a, 0.875f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(part->IsActive()) << "gone with its sequence";
}

TEST_F(SequenceFixture, KillTweensOfATargetKillsTheSequenceThatMovesIt) {
    auto* card = GameObject::Create("Card");
    auto sequence = MakeSequence();
    sequence->Append(Linear(a, 1, 1)).Append(TweenScale(card->GetTransform(), 2, 1));
    eng.Step();
    // The card's tween is only the second part and has not begun, but it still counts. The result
    // is the number of sequences killed, not of parts.
    EXPECT_EQ(KillTweens(&card->GetTransform()), 1);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceFixture, ASequenceGoesWithAnObjectOfOneOfItsParts) {
    auto* card = GameObject::Create("Card");
    auto sequence = MakeSequence();
    sequence->Append(TweenScale(card->GetTransform(), 2, 1)).Append(Linear(a, 1, 1)).OnKill(Record("kill"));
    sequence->SetLoops(-1);
    eng.Step();
    // The owner of one part disappears, and the whole endless sequence ends with it. The kill
    // callback is not run in this case, as the empty list shows.
    GameObject::Destroy(card);
    eng.RunFrames(2);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceFixture, PartsAreFixedOnceTheSequencePlays) {
    auto sequence = MakeSequence();
    auto part = Linear(a, 1, 1);
    sequence->Append(part);
    // The refused calls below must leave the sequence usable, since it goes into another one
    // further down.
    EXPECT_THROW(sequence->Append(part), std::logic_error) << "in a sequence already";
    EXPECT_THROW(part->Kill(), std::logic_error) << "controlled through its sequence";
    EXPECT_THROW(part->SetDelay(1), std::logic_error);
    EXPECT_THROW(sequence->Append(sequence), std::logic_error);
    EXPECT_THROW(sequence->Append(nullptr), std::invalid_argument);
    EXPECT_THROW(sequence->SetRelative(), std::logic_error);
    auto endless = Linear(b, 1, 1);
    // A part without an end would leave no time at which the next one could start.
    endless->SetLoops(-1);
    EXPECT_THROW(sequence->Append(endless), std::invalid_argument);
    auto outer = MakeSequence();
    outer->Append(sequence);
    EXPECT_THROW(sequence->Append(outer), std::logic_error) << "no cycles";
    // The first frame starts the outer sequence, and from then on its timeline can no longer be
    // extended.
    eng.Step();
    EXPECT_THROW(outer->AppendInterval(1), std::logic_error);
    // Plays on its own for a frame, which is enough to make it unfit as a part.
    auto started = Linear(b, 1, 1);
    eng.Step();
    EXPECT_THROW(MakeSequence()->Append(started), std::logic_error);
}

TEST_F(SequenceFixture, ADelayedCallIsASequenceOnRealTime) {
    // Scaled time now stands still, so the call in frame 2 (0.25 s) proves that the delay ignores
    // the time scale.
    eng.GetTime().SetTimeScale(0);
    auto call = DelayedCall(0.25f, Record("called"));
    call->SetLink(GameObject::Create("Owner"));
    eng.RunFrames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"called@2"});
}

TEST_F(SequenceFixture, CallbacksAtTheTurningPointsOfAYoyoRunOncePerTurn) {
    auto sequence = MakeSequence();
    sequence->InsertCallback(0, Record("zero")).Append(Linear(a, 1, 0.25f)).AppendCallback(Record("end"));
    // Each cycle lasts two frames. At a turn the end of one cycle is the start of the next, but
    // the callback there runs once: "end" in frame 2, "zero" in frame 4. An odd number of cycles
    // finishes at the far end, with a value of 1.
    sequence->SetLoops(3, LoopType::Yoyo);
    eng.RunFrames(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"zero@1", "end@2", "zero@4", "end@6"}));
    EXPECT_EQ(a, 1);
}

TEST_F(SequenceFixture, AYoyoParentRunsALoopingChildBackwards) {
    auto inner = MakeSequence();
    // The loops belong to the inner sequence, as Append returns the sequence and not the tween. It
    // lasts 0.5 s and jumps from 1 back to 0 in its middle, and played backwards it must show the
    // same value at the same inner time.
    inner->Append(Linear(a, 1, 0.25f)).SetLoops(2, LoopType::Restart);
    auto outer = MakeSequence();
    outer->Append(inner).SetLoops(2, LoopType::Yoyo);
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        eng.Step();
        seen.push_back(a);
    }
    // Forward: two restarting passes; back: the second pass backwards, then the first.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f, 0}));
}
