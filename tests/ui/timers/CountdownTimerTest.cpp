/*
 * Checks two countdown timers by starting them, running the engine and reading their label. The
 * first works from a start time and a duration in clock ticks, so the time left can be worked out
 * again after a stop, and a moved end is shown by a display that catches up gradually. The second
 * takes a plain number of seconds. They also differ at the end: the first runs its finish handlers
 * before writing its last text, the second after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "ui/timers/CountdownTimer.h"
#include "ui/timers/InGameCountdownTimer.h"

using engine::TimeSpan;
using Library::Timers::CountdownTimer;
using Library::Timers::InGameCountdownTimer;

namespace {

// Gives each test a timer on an object that already has a label. The engine member is built before
// the constructor body, which needs it to create the object.
class CountdownTimerTest : public ::testing::Test {
protected:
    CountdownTimerTest() {
        auto* object = engine::GameObject::Create("Timer");
        _label = object->AddComponent<engine::Text>();
        _timer = object->AddComponent<CountdownTimer>();
    }
    int64_t Now() { return _engine.Clock().UtcNowTicks(); }
    // The countdown begins at the current clock time, so the ticks passed in are exactly the time
    // left.
    void Start(int64_t left, bool animated = false) { _timer->StartCountdown(Now(), left, animated); }
    std::string Shown() const { return _label->GetText(); }

    engine::Engine _engine;
    engine::Text* _label = nullptr;
    CountdownTimer* _timer = nullptr;
};

} // namespace

TEST_F(CountdownTimerTest, TheTimeLeftPicksTheDisplayAndTheTextIsRightAtTheStart) {
    struct Case {
        int64_t left;
        bool battle;
        const char* text;
    };
    // A time exactly on a limit keeps the smaller unit: one day shows as 24:00:00 and one hour as
    // 60:00. A battle timer shows bare seconds up to and including 60, and fractions are cut, so
    // 12.345 s reads 12.
    for (const Case& c : std::vector<Case>{
             {TimeSpan::TICKS_PER_DAY, false, "24:00:00"},
             {TimeSpan(1, 2, 3, 4).Ticks(), false, "1 <size=60%>d</size> 02:03:04"},
             {TimeSpan::TICKS_PER_HOUR, false, "60:00"},
             {TimeSpan::TICKS_PER_MINUTE, false, "01:00"},
             {TimeSpan::TICKS_PER_MINUTE, true, "60"},
             {TimeSpan::FromSeconds(42).Ticks(), false, "00:42"},
             {TimeSpan::FromMilliseconds(12345).Ticks(), true, "12"},
             {TimeSpan::FromSeconds(61).Ticks(), true, "01:01"},
         }) {
        _timer->isBattleTimer = c.battle;
        Start(c.left);
        EXPECT_EQ(Shown(), c.text) << c.left;
        EXPECT_TRUE(_timer->IsActive());
    }
    _timer->_timeFormatSeconds = "{0}.{1:000}"; // the battle timer's arguments: seconds and milliseconds
    _timer->isBattleTimer = true;
    Start(TimeSpan::FromMilliseconds(12345).Ticks());
    EXPECT_EQ(Shown(), "12.345");
}

TEST_F(CountdownTimerTest, TheDisplayTimeScaleMultipliesTheShownTime) {
    _timer->SetDisplayTimeScale(2);
    Start(TimeSpan::FromSeconds(40).Ticks());
    EXPECT_EQ(Shown(), "01:20");
    EXPECT_EQ(_timer->GetMinutes(), 1);
    EXPECT_EQ(_timer->GetChangedMinutes(1), 0);
    // One minute is shown, yet comparing with 3 gives -1, not the plain difference of -2.
    EXPECT_EQ(_timer->GetChangedMinutes(3), -1);
}

TEST_F(CountdownTimerTest, AtTheEndTheHandlersRunFirstAndTheLastTextIsTheSecondsFormat) {
    std::vector<std::string> seen;
    _timer->OnCountdownFinish().AddListener([&] {
        seen.push_back(Shown());
        // Written to be replaced: the timer's own last text comes after the handlers.
        _label->SetText("handler's text");
    });
    Start(TimeSpan::FromSeconds(1).Ticks());
    _engine.RunSeconds(1.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"00:00"})); // what the last frame with time left showed
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(_timer->IsActive());

    // The end lies 59 minutes back, so no frame is needed to finish.
    _timer->StartCountdown(Now() - TimeSpan::TICKS_PER_HOUR, TimeSpan::TICKS_PER_MINUTE, false); // long past
    EXPECT_EQ(seen.size(), 2u); // finished inside the call
    _timer->ResetOnCountdownFinish();
    // With the listeners removed, this immediate finish adds nothing to the list.
    Start(0);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(CountdownTimerTest, TheTextChangesOnlyEveryTenthOfASecondAndEachFrameTellsTheValue) {
    int values = 0;
    _timer->OnValueChanged().AddListener([&] { ++values; });
    Start(TimeSpan::FromSeconds(100).Ticks());
    _label->SetText("written over");
    _engine.RunFrames(6); // just under 0.1 s
    EXPECT_EQ(Shown(), "written over");
    // The start itself tells the value once, and the six frames add the rest.
    EXPECT_EQ(values, 7);
    _engine.Step();
    // The seventh frame passes 0.1 s, leaving about 99.88 s.
    EXPECT_EQ(Shown(), "01:39");
}

TEST_F(CountdownTimerTest, ARestartWithNearlyTheSameTimeLeftRewritesTheText) {
    Start(TimeSpan::FromSeconds(100).Ticks());
    _timer->ResetText();
    EXPECT_EQ(Shown(), "");
    // No time has passed, so the time left is the same as before. The start must still write, or
    // the label would stay empty.
    Start(TimeSpan::FromSeconds(100).Ticks());
    EXPECT_EQ(Shown(), "01:40");
}

TEST_F(CountdownTimerTest, StoppedItShowsNothingNewAndResumesAtTheTrueTime) {
    Start(TimeSpan::FromSeconds(100).Ticks());
    _timer->StopCountdown();
    EXPECT_FALSE(_timer->IsActive());
    _engine.RunSeconds(30);
    EXPECT_EQ(Shown(), "01:40");
    _timer->StartCountdown();
    _engine.Step();
    // The end didn't move while stopped: 100 s less the 30 s pause and one frame.
    EXPECT_EQ(Shown(), "01:09"); // 69.98 s
}

TEST(CountdownTimerRewind, ChangesOfLessThanTenMinutesJumpLongerOnesRunAboutTenMinutesASecond) {
    struct Case {
        int64_t change, speed;
    };
    // Speeds are in ticks per second and keep the sign of the change; 0 means a jump. An hour
    // holds six times ten minutes, so it runs at 600 s per second. 1000 s holds only one, so it
    // runs off within a second.
    for (const Case& c : std::vector<Case>{{TimeSpan::FromSeconds(300).Ticks(), 0},
                                           {TimeSpan::FromSeconds(599).Ticks(), 0},
                                           {TimeSpan::FromSeconds(1000).Ticks(), TimeSpan::FromSeconds(1000).Ticks()},
                                           {TimeSpan::FromSeconds(3600).Ticks(), TimeSpan::FromSeconds(600).Ticks()},
                                           {-TimeSpan::FromSeconds(3600).Ticks(), -TimeSpan::FromSeconds(600).Ticks()}})
        EXPECT_EQ(CountdownTimer::RewindSpeed(c.change), c.speed) << c.change;
}

TEST_F(CountdownTimerTest, AMovedEndRewindsTheDisplayUntilItMeetsTheTrueTime) {
    Start(TimeSpan::FromSeconds(1000).Ticks());
    _timer->ChangeTime(TimeSpan::FromSeconds(3600).Ticks()); // over 6 s
    _engine.RunSeconds(3);
    const double shown = TimeSpan(_timer->TimeLeft()).TotalSeconds();
    // The tolerance covers the few real seconds that pass while the display is catching up.
    EXPECT_NEAR(shown, 1000 + 3 * 600, 15);
    _engine.RunSeconds(3.5f);
    // Once the rewind has met the real end, the time left is again exactly the end minus the
    // clock.
    EXPECT_EQ(_timer->TimeLeft(), _timer->GetStartTimeTicks() + _timer->GetDurationTicks() - Now());
    EXPECT_EQ(Shown(), "01:16:33"); // 4593.5 s left
}

TEST_F(CountdownTimerTest, AnAnimatedStartBeforeAnythingWasShownShowsTheTrueTimeNextFrame) {
    Start(TimeSpan::FromSeconds(5000).Ticks(), true);
    EXPECT_EQ(Shown(), "");
    _engine.Step();
    // With nothing shown before, there is no old value to run from, so one frame brings 4999.98 s.
    EXPECT_EQ(Shown(), "01:23:19");
}

TEST_F(CountdownTimerTest, WithoutATextNothingStarts) {
    _timer->SetText(nullptr);
    Start(TimeSpan::FromSeconds(10).Ticks());
    EXPECT_FALSE(_timer->IsActive());
}

TEST(InGameCountdownTimer, CountsGameSecondsAndEndsOnTheMinutesFormatBeforeItsHandlers) {
    engine::Engine engine;
    auto* object = engine::GameObject::Create("Timer");
    auto* label = object->AddComponent<engine::Text>();
    object->AddComponent<Library::Text::TextAdapter>();
    auto* timer = object->AddComponent<InGameCountdownTimer>();
    std::string atFinish;
    timer->OnCountdownFinish().AddListener([&] { atFinish = label->GetText(); });
    // The extra 1/60 s is used up by the first frame, leaving 61.5 s. The later checks then fall
    // well inside a second: 60.6 s and 60.4 s.
    timer->StartCountdown(61.5 + 1.0 / 60);
    engine.Step();
    EXPECT_EQ(label->GetText(), "1:01");
    engine.RunSeconds(0.9f);
    EXPECT_EQ(label->GetText(), "1:01");
    engine.RunSeconds(0.2f);
    EXPECT_EQ(label->GetText(), "1:00");
    timer->StopCountdown();
    // The stop keeps the whole seconds of the 60.4 s left as the pause value, and the running time
    // left becomes 0.
    EXPECT_EQ(timer->TimeLeftPause(), 60);
    EXPECT_EQ(timer->TimeLeft(), 0);
    timer->StartCountdown(0.5);
    engine.RunSeconds(0.6f);
    // The handler already sees the closing text, which has two minute digits unlike the running
    // one.
    EXPECT_EQ(atFinish, "00:00");
    EXPECT_FALSE(timer->IsActive());
}
