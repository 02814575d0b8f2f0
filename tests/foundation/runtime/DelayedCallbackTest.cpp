/*
 * Queues recording actions with Invoke, moves a settable UTC clock by frames, jumps or exact
 * ticks, and compares the names that land in `ran`. The clock decides both when an action runs and
 * in which order, while the game's time scale has no say. Tests share one pattern: queue first,
 * then step the engine, because the queue is worked off by frames and not by Invoke.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/runtime/DelayedCallback.h"

using CodeBase::Infrastructure::Action;
using CodeBase::Infrastructure::DelayedCallback;
using testing::ElementsAre;

namespace {

class DelayedCallbackTest : public testing::Test {
protected:
    DelayedCallbackTest() : callbacks(*engine::GameObject::Create("Callbacks")->AddComponent<DelayedCallback>()) {
        eng.Step(); // started
    }

    // Each call wraps a new closure, so two records of the same name are unequal actions. Keep the
    // returned Action when it must be found or removed later.
    Action Record(std::string name) {
        return [this, name] { ran.push_back(name); };
    }
    // The next frame's clock lands exactly on `ticks`.
    void NextFrameAt(int64_t ticks) {
        // A step moves the clock on by one frame time before due actions are looked at, so the
        // clock is set one frame short of `ticks`.
        eng.Clock().Set(ticks -
                        static_cast<int64_t>(eng.GetSettings().frameTime * engine::IUtcClock::TICKS_PER_SECOND));
    }
    int64_t Now() { return eng.Clock().UtcNowTicks(); }

    // Declared first, so the engine exists when the initialiser of `callbacks` creates its object,
    // and is destroyed last.
    engine::Engine eng;
    DelayedCallback& callbacks;
    std::vector<std::string> ran;
};

} // namespace

TEST_F(DelayedCallbackTest, RunsOnlyOnceTheClockIsStrictlyPastTheDueTime) {
    const int64_t start = Now();
    callbacks.Invoke(1.0f, Record("late"));
    callbacks.Invoke(0.0f, Record("now"));
    EXPECT_TRUE(ran.empty()) << "nothing runs inside Invoke";

    NextFrameAt(start); // due "now", the clock has not passed it
    eng.Step();
    EXPECT_TRUE(ran.empty());
    // This frame takes the clock one frame time past `start`, which makes the zero delay strictly
    // overdue.
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("now"));

    NextFrameAt(start + engine::IUtcClock::TICKS_PER_SECOND);
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("now")) << "exactly at its due time";
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("now", "late"));
    eng.RunFrames(5);
    EXPECT_EQ(ran.size(), 2u) << "each runs once";
}

TEST_F(DelayedCallbackTest, EqualDueTimesRunNewestFirstAfterEarlierOnes) {
    // No frame passes between these calls, so the three 0.5 s delays share one exact due time.
    // Each newcomer goes in front of its equals, while 0.2 s goes ahead of them all.
    callbacks.Invoke(0.5f, Record("first"));
    callbacks.Invoke(0.5f, Record("second"));
    callbacks.Invoke(0.2f, Record("early"));
    callbacks.Invoke(0.5f, Record("third"));
    eng.RunSeconds(1);
    EXPECT_THAT(ran, ElementsAre("early", "third", "second", "first"));
}

TEST_F(DelayedCallbackTest, DelaysAreWallClockTime) {
    engine::Time::Get().SetTimeScale(0); // game time and fixed steps stand still
    callbacks.Invoke(0.5f, Record("paused"));
    const float gameTime = engine::Time::Get().GameTime();
    eng.RunSeconds(0.45f);
    EXPECT_TRUE(ran.empty());
    eng.RunSeconds(0.1f);
    EXPECT_THAT(ran, ElementsAre("paused"));
    EXPECT_EQ(engine::Time::Get().GameTime(), gameTime);

    engine::Time::Get().SetTimeScale(4); // fast game time changes nothing either
    callbacks.Invoke(1.0f, Record("fast"));
    // Half a second at scale 4 is 2 s of game time, so the 1 s delay would have run by now if it
    // followed game time.
    eng.RunSeconds(0.5f);
    EXPECT_THAT(ran, ElementsAre("paused"));

    engine::Time::Get().SetTimeScale(1);
    callbacks.Invoke(60.0f, Record("background"));
    // The jump passes both the 0.5 s left of "fast" and the 60 s of "background", so a single
    // frame runs both in due order.
    eng.Clock().AdvanceSeconds(120); // the application was away
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("paused", "fast", "background"));
}

TEST_F(DelayedCallbackTest, ContainsAndRemoveFindActionsByEquality) {
    Action kept = Record("kept");
    Action removed = Record("removed");
    callbacks.Invoke(0.3f, kept);
    callbacks.Invoke(0.1f, removed);
    callbacks.Invoke(0.2f, removed);

    EXPECT_TRUE(callbacks.Contains(kept));
    EXPECT_FALSE(callbacks.Contains(Record("kept"))) << "another closure";
    EXPECT_FALSE(callbacks.Remove(Record("removed")));
    EXPECT_FALSE(callbacks.Remove(Action()));

    EXPECT_TRUE(callbacks.Remove(removed)) << "the earliest of the two";
    EXPECT_TRUE(callbacks.Contains(removed));
    // 0.15 s lies between the two due times of `removed`, so only the entry taken out could have
    // run here. The next 0.25 s reach 0.4 s, past the remaining 0.2 s and 0.3 s.
    eng.RunSeconds(0.15f);
    EXPECT_TRUE(ran.empty()) << "the entry due at 0.1 s is gone";
    eng.RunSeconds(0.25f);
    EXPECT_THAT(ran, ElementsAre("removed", "kept"));
    EXPECT_FALSE(callbacks.Contains(kept));
    EXPECT_FALSE(callbacks.Remove(kept));
}

TEST_F(DelayedCallbackTest, AFailingActionIsLoggedAndTheRestRun) {
    engine::Log::Capture log;
    // Among equal due times the newest comes first, so the throwing action runs ahead of "before".
    // That "before" still runs shows the failure does not end the frame's work.
    callbacks.Invoke(0.1f, Record("before"));
    callbacks.Invoke(0.1f, [] { throw std::runtime_error("callback failed"); });
    callbacks.Invoke(0.1f, Action());
    callbacks.Invoke(0.2f, Record("after"));
    // one frame reaches past both due times
    eng.Clock().AdvanceSeconds(0.3);
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("before", "after"));
    EXPECT_TRUE(log.Contains("callback failed"));
}

TEST_F(DelayedCallbackTest, ActionsMayQueueMoreAndBadDelaysAreRefused) {
    callbacks.Invoke(0.1f, [this] {
        ran.push_back("outer");
        callbacks.Invoke(0.0f, Record("inner"));
    });
    ASSERT_TRUE(eng.RunUntil([&] { return !ran.empty(); }, 10));
    EXPECT_THAT(ran, ElementsAre("outer")) << "due now: runs once the clock has moved on";
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("outer", "inner"));

    EXPECT_THROW(callbacks.Invoke(std::nanf(""), Record("never")), std::invalid_argument);
    EXPECT_THROW(callbacks.Invoke(INFINITY, Record("never")), std::invalid_argument);
    // The delay is finite, so it is accepted, but it exceeds what 64-bit ticks can hold. The due
    // time must not wrap round into the past, or the action would run on the next frame.
    callbacks.Invoke(3e38f, Record("never")); // beyond the clock's range: never due
    eng.Clock().AdvanceSeconds(1e9);
    eng.Step();
    EXPECT_EQ(ran.size(), 2u);
}
