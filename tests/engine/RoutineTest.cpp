/*
 * Checks coroutines run by components: when they start and resume, what stops them, and when their
 * frames are freed. Routines write to a Trace, mostly with the frame number, and a Guard local
 * counts each frame's destruction, so order, timing and lifetime can be compared exactly.
 * StartRoutine runs a routine up to its first wait, and Engine steps resume it from there. The
 * traces and counters are passed by pointer and must outlive the routines that use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

int Frame() { return Time::Get().FrameCount(); }

// Counts its destruction: shows when a routine's frame is freed.
struct Guard {
    int* freed;
    explicit Guard(int* counter) : freed(counter) {}
    // A copy would count a second destruction for the same routine.
    Guard(const Guard&) = delete;
    ~Guard() { ++*freed; }
};

struct Host : Component {
    // Null keeps Update and LateUpdate silent; tests set it only where the order against them
    // matters.
    Trace* trace = nullptr;
    void Update() override {
        if (trace) trace->push_back("Update");
    }
    void LateUpdate() override {
        if (trace) trace->push_back("LateUpdate");
    }
};

// The name is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine Ticker(Trace* trace, std::string name, int* freed) {
    // Made when the body first runs, not when Ticker is called, so a routine that never starts
    // counts nothing.
    Guard guard(freed);
    for (;;) {
        trace->push_back(name + "@" + std::to_string(Frame()));
        co_await NextFrame();
    }
}

class RoutineTest : public testing::Test {
protected:
    Trace trace; // outlive the engine, whose teardown frees the routines
    int freed = 0;
    Engine eng;
    GameObject* object = GameObject::Create("Host");
    Host* host = object->AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOncePerFrameBetweenUpdateAndLateUpdate) {
    // No step has been made yet, so the entry of the first run reads r@0.
    auto handle = host->StartRoutine(Ticker(&trace, "r", &freed));
    EXPECT_EQ(trace, (Trace{"r@0"}));
    EXPECT_TRUE(handle.IsRunning());
    // Set after the start, so the host's own entries begin with frame 1.
    host->trace = &trace;
    eng.Step();
    eng.Step();
    EXPECT_EQ(trace, (Trace{"r@0", "Update", "r@1", "LateUpdate", "Update", "r@2", "LateUpdate"}));
}

Routine WaitThenStamp(float seconds, bool realtime, int* resumedAt) {
    if (realtime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    *resumedAt = Frame();
}

// Frames from the start of a wait to its resumption.
int FramesUntilResumed(Engine& eng, Host* host, float seconds, bool realtime = false) {
    // Stays -1 until the routine resumes, which the loop below uses as its condition.
    int resumedAt = -1;
    int startedAt = Frame();
    host->StartRoutine(WaitThenStamp(seconds, realtime, &resumedAt));
    // The limit keeps a wait that never ends from hanging the test; the result is then negative
    // and matches no expected count.
    for (int i = 0; i < 1000 && resumedAt < 0; ++i) eng.Step();
    return resumedAt - startedAt;
}

// One wait length at one frame length, with the number of frames after which it must resume.
struct TimingCase {
    float frameTime;
    float seconds;
    int frames;
};

TEST(RoutineTiming, GameTimeWaitsResumeOnTheFirstFrameThatReachesTheirEnd) {
    const TimingCase cases[] = {
        {1.0f / 60, 0.001f, 1},                       // the curtain's fade step: once per frame
        {1.0f / 60, 0.3f, 18},                        // exactly 18 frames of float time
        {1.0f / 60, 0.25f, 15}, {1.0f / 60, 0.0f, 1}, // never in the frame it began
        {1.0f / 60, -1.0f, 1},  {0.02f, 0.3f, 15},    // the float sum of 15 frames falls a hair short of 0.3
        {0.02f, 0.01f, 1},      {1.0f / 30, 2.0f, 60},
    };
    for (const auto& c : cases) {
        // Each case needs its own engine because the frame time is given at construction.
        Engine::Settings settings;
        settings.frameTime = c.frameTime;
        Engine eng(settings);
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        eng.RunFrames(7); // a start away from zero
        EXPECT_EQ(FramesUntilResumed(eng, host, c.seconds), c.frames)
            << c.seconds << " s at " << c.frameTime << " s per frame";
    }
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    Time::Get().SetTimeScale(0.5f);
    // 0.3 s is 18 frames of 1/60 s. At half speed game time needs 36, at double speed 9, and real
    // time stays at 18.
    EXPECT_EQ(FramesUntilResumed(eng, host, 0.3f), 36);
    EXPECT_EQ(FramesUntilResumed(eng, host, 0.3f, true), 18);
    Time::Get().SetTimeScale(2.0f);
    EXPECT_EQ(FramesUntilResumed(eng, host, 0.3f), 9);
    EXPECT_EQ(FramesUntilResumed(eng, host, 0.3f, true), 18);

    Time::Get().SetTimeScale(0.0f);
    int resumedAt = -1;
    host->StartRoutine(WaitThenStamp(0.001f, false, &resumedAt));
    eng.RunFrames(100);
    EXPECT_EQ(resumedAt, -1) << "paused game time holds game-time waits";
    EXPECT_EQ(FramesUntilResumed(eng, host, 0.3f, true), 18);
    // One frame at normal speed adds about 0.0167 s, more than the 0.001 s still to wait, so the
    // held routine resumes at once.
    Time::Get().SetTimeScale(1.0f);
    eng.Step();
    EXPECT_EQ(resumedAt, Frame());
}

TEST_F(RoutineTest, ResumesInTheOrderTheWaitsBegan) {
    // The lambda captures nothing: captures live in the lambda object, not in the coroutine frame,
    // so whatever the routine needs after a wait goes in as a parameter.
    auto loop = [](Trace* trace, std::string name, float firstWait) -> Routine {
        if (firstWait > 0) co_await WaitForSeconds(firstWait);
        for (;;) {
            trace->push_back(name);
            co_await NextFrame();
        }
    };
    host->StartRoutine(loop(&trace, "a", 0));
    host->StartRoutine(loop(&trace, "b", 0.02f)); // two frames; its wait began before a's second one
    host->StartRoutine(loop(&trace, "c", 0));
    // Drops what a and c wrote inside StartRoutine, leaving only resumptions.
    trace.clear();
    eng.RunFrames(3);
    // Frame 1 gives a, c. In frame 2 b comes first, since its wait dates from the start while a
    // and c began theirs in frame 1. From then on b also waits first, so frame 3 is b, a, c.
    EXPECT_EQ(trace, (Trace{"a", "c", "b", "a", "c", "b", "a", "c"}));
}

struct StopCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; everything they act on
    // is passed in.
    void (*act)(GameObject* object, Host* host, const RoutineHandle& handle);
};

TEST(RoutineStop, EndsWithItsObjectItsComponentOrItsHandleAndFreesItsFrame) {
    const StopCase cases[] = {
        {"deactivate", [](GameObject* o, Host*, const RoutineHandle&) { o->SetActive(false); }},
        {"deactivate parent", [](GameObject* o, Host*, const RoutineHandle&) { o->Parent()->SetActive(false); }},
        {"destroy object", [](GameObject* o, Host*, const RoutineHandle&) { GameObject::Destroy(o); }},
        {"destroy component", [](GameObject*, Host* h, const RoutineHandle&) { GameObject::Destroy(h); }},
        {"stop by handle", [](GameObject*, Host* h, const RoutineHandle& r) { h->StopRoutine(r); }},
        {"stop all", [](GameObject*, Host* h, const RoutineHandle&) { h->StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        Engine eng;
        auto* parent = GameObject::Create("Parent");
        // Needs a parent so that one case can deactivate the object from above.
        auto* object = GameObject::Create("Host", parent);
        auto* host = object->AddComponent<Host>();
        Trace trace;
        int freed = 0;
        auto handle = host->StartRoutine(Ticker(&trace, "r", &freed));
        eng.Step();
        // Two cases destroy the object or its component; this reference turns false once the
        // object is gone, where the raw pointer would dangle.
        Ref<GameObject> alive(object);
        c.act(object, host, handle);
        eng.Step(); // destruction takes effect at the end of this frame
        // Counted after the step, since destruction lets the current frame run to its end. Only
        // resumptions from here on are errors.
        const auto resumes = trace.size();
        // Reactivation must not revive a stopped routine.
        parent->SetActive(true);
        if (alive) alive->SetActive(true);
        eng.RunFrames(3);
        EXPECT_EQ(trace.size(), resumes) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
        // Exactly 1: neither leaked nor freed twice.
        EXPECT_EQ(freed, 1) << c.name;
    }
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopIt) {
    auto handle = host->StartRoutine(Ticker(&trace, "r", &freed));
    host->SetEnabled(false);
    eng.RunFrames(2);
    EXPECT_EQ(trace, (Trace{"r@0", "r@1", "r@2"}));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, StopAffectsOnlyTheNamedRoutineOfThatComponent) {
    // A second Host on the same object, so stopping must go by component and not by object.
    auto* other = object->AddComponent<Host>();
    auto a = host->StartRoutine(Ticker(&trace, "a", &freed));
    auto b = host->StartRoutine(Ticker(&trace, "b", &freed));
    other->StopRoutine(a); // not other's routine
    host->StopRoutine(b);
    host->StopRoutine(b); // already stopped: nothing
    // A handle that names no routine is accepted and does nothing.
    host->StopRoutine(RoutineHandle());
    eng.Step();
    EXPECT_EQ(trace, (Trace{"a@0", "b@0", "a@1"}));
    EXPECT_TRUE(a.IsRunning());
    // Only b's guard has gone; a is still suspended.
    EXPECT_EQ(freed, 1);
}

Routine HideAndReport(GameObject* object, Trace* trace) {
    co_await NextFrame();
    // Stops this very routine while it is running, so it cannot be freed on the spot; the code up
    // to the next co_await still runs.
    object->SetActive(false);
    trace->push_back("after deactivation");
    co_await NextFrame();
    trace->push_back("never");
}

TEST_F(RoutineTest, DeactivatingItsOwnObjectLetsTheStepRunToItsNextWait) {
    auto handle = host->StartRoutine(HideAndReport(object, &trace));
    eng.Step();
    EXPECT_EQ(trace, (Trace{"after deactivation"}));
    EXPECT_FALSE(handle.IsRunning());
    object->SetActive(true);
    eng.RunFrames(2);
    EXPECT_EQ(trace, (Trace{"after deactivation"}));
}

// Takes the handle by pointer because it does not exist yet when the routine is created.
Routine StopSelf(Host* host, const RoutineHandle* self, Trace* trace, int* freed) {
    Guard guard(freed);
    // The handle is assigned only after StartRoutine returns, and that happens at this first wait.
    // Without it, *self would still be empty below.
    co_await NextFrame();
    host->StopRoutine(*self);
    trace->push_back("runs on to the wait");
    // The stop requested above takes effect here: the wait never resumes and the frame is freed.
    co_await WaitForSeconds(1);
    trace->push_back("never");
}

TEST_F(RoutineTest, StoppingItselfEndsItAtItsNextWait) {
    RoutineHandle self;
    self = host->StartRoutine(StopSelf(host, &self, &trace, &freed));
    eng.RunFrames(3);
    EXPECT_EQ(trace, (Trace{"runs on to the wait"}));
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveObject) {
    object->SetActive(false);
    Log::Capture log;
    // Calling Ticker only creates the coroutine; the refusal comes before its first line runs.
    auto handle = host->StartRoutine(Ticker(&trace, "r", &freed));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(freed, 0) << "the routine never ran, so its guard was never made";
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
    EXPECT_TRUE(log.Contains("Routine not started: the object 'Host' is inactive or destroyed"));
}

Routine Child(Trace* trace, int frames, int* freed) {
    Guard guard(freed);
    trace->push_back("child begins@" + std::to_string(Frame()));
    // With frames = 0 it never waits and ends within the call that started it.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace->push_back("child ends@" + std::to_string(Frame()));
}

// Has no Guard of its own, so freed counts only the children.
Routine Parent(Trace* trace, int childFrames, int* freed) {
    trace->push_back("parent begins@" + std::to_string(Frame()));
    co_await Child(trace, childFrames, freed);
    trace->push_back("parent goes on@" + std::to_string(Frame()));
    co_await Child(trace, 0, freed);
    trace->push_back("parent ends@" + std::to_string(Frame()));
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndTheOuterGoesOnInTheFrameItEnds) {
    auto handle = host->StartRoutine(Parent(&trace, 2, &freed));
    EXPECT_EQ(trace, (Trace{"parent begins@0", "child begins@0"}));
    eng.RunFrames(2);
    // The first child waits through frames 1 and 2. Everything after its end, including the whole
    // second child with 0 waits, happens in frame 2 without an extra frame.
    EXPECT_EQ(trace, (Trace{"parent begins@0", "child begins@0", "child ends@2", "parent goes on@2", "child begins@2",
                            "child ends@2", "parent ends@2"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(freed, 2);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineStopsTheNestedOne) {
    auto handle = host->StartRoutine(Parent(&trace, 100, &freed));
    eng.Step();
    host->StopRoutine(handle);
    // Checked before any further step: stopping a suspended routine frees it within the call.
    EXPECT_EQ(freed, 1) << "the child's frame is freed with the parent's";
    // Well past the child's 100 waits, so a child left running would have written its end.
    eng.RunFrames(200);
    EXPECT_EQ(trace, (Trace{"parent begins@0", "child begins@0"}));
}

Routine Thrower(Trace* trace) {
    trace->push_back("thrower");
    // Waits first so that the exception arises during an engine step and not inside StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

Routine Catcher(Trace* trace) {
    try {
        co_await Thrower(trace);
    } catch (const std::runtime_error& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block. It also
    // shows that the routine can go on waiting after the error.
    co_await NextFrame();
    trace->push_back("catcher ends");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyItsRoutineOrComesOutOfTheNestedAwait) {
    Log::Capture log;
    auto failing = host->StartRoutine(Thrower(&trace));
    host->StartRoutine(Catcher(&trace));
    auto ticking = host->StartRoutine(Ticker(&trace, "t", &freed));
    eng.RunFrames(2);
    // Both throwers fail in frame 1, but only the nested one is caught; the ticker keeps its pace
    // in frames 1 and 2.
    EXPECT_EQ(trace, (Trace{"thrower", "thrower", "t@0", "caught routine failed", "t@1", "catcher ends", "t@2"}));
    // A single entry: the exception that Catcher handled is not logged.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(log.Entries()[0].text, "routine failed");
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(ticking.IsRunning());
}

TEST_F(RoutineTest, FixedStepWaitResumesInsideTheNextFixedStep) {
    // 1/60 s frames, 0.02 s fixed steps: frame 1 has none, the next five one each.
    auto fixed = [](Trace* trace) -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate();
            trace->push_back("fixed@" + std::to_string(Frame()) + (Time::Get().InFixedStep() ? " in step" : ""));
        }
    };
    host->StartRoutine(fixed(&trace));
    eng.RunFrames(5);
    // Five frames make about 0.083 s, room for four steps of 0.02 s. The wait begins in frame 0,
    // so frame 1 passes without a resumption.
    EXPECT_EQ(trace, (Trace{"fixed@2 in step", "fixed@3 in step", "fixed@4 in step", "fixed@5 in step"}));
}

TEST_F(RoutineTest, ConditionsAreAskedAtOnceThenOncePerFrame) {
    int asked = 0;
    bool open = false;
    auto waiter = [](Trace* trace, int* asked, bool* open) -> Routine {
        // True on the first asking, so the routine goes on without a wait and its entry reads
        // frame 0.
        co_await WaitUntil([asked] { return ++*asked > 0; });
        trace->push_back("until true at once@" + std::to_string(Frame()));
        co_await WaitWhile([open] { return !*open; });
        trace->push_back("while ended@" + std::to_string(Frame()));
        // The comma counts the call and then returns !*open, so asked tells how often the
        // condition was evaluated.
        co_await WaitUntil([asked, open] { return ++*asked, !*open; });
        trace->push_back("until ended@" + std::to_string(Frame()));
    };
    host->StartRoutine(waiter(&trace, &asked, &open));
    eng.RunFrames(3);
    EXPECT_EQ(trace, (Trace{"until true at once@0"}));
    // Three frames are done, so the wait ends in frame 4. The next condition is asked at once in
    // that frame and is false while open is true.
    open = true;
    eng.Step();
    // Discards that immediate asking, leaving one per frame for the five frames that follow.
    asked = 0;
    eng.RunFrames(5);
    EXPECT_EQ(asked, 5);
    open = false;
    eng.Step();
    // Frame 10 is 4 plus the 5 counted frames plus the one after open was cleared.
    EXPECT_EQ(trace, (Trace{"until true at once@0", "while ended@4", "until ended@10"}));
}

TEST_F(RoutineTest, AConditionThatThrowsEndsTheWaitWithItsError) {
    Log::Capture log;
    int calls = 0;
    auto waiter = [](int* calls) -> Routine {
        co_await WaitUntil([calls] {
            if (++*calls == 3) throw std::runtime_error("condition failed");
            return false;
        });
    };
    auto handle = host->StartRoutine(waiter(&calls));
    eng.RunFrames(5);
    // Asked once at the start, then in frames 1 and 2; the third call throws, and the remaining
    // frames ask no more.
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("condition failed"));
}

TEST_F(RoutineTest, AConditionThatStopsItsOwnRoutineIsSafe) {
    RoutineHandle handle;
    auto waiter = [](Host* host, RoutineHandle* self, int* freed) -> Routine {
        Guard guard(freed);
        int asked = 0;
        co_await WaitUntil([host, self, &asked] {
            // The first asking happens inside StartRoutine, before handle is assigned, so the stop
            // has to wait for the second one in the next frame.
            if (++asked == 1) return false;
            host->StopRoutine(*self);
            // Says the wait is over although the routine was just stopped; the stop must win, or
            // the failure line below would run.
            return true;
        });
        ADD_FAILURE() << "resumed after being stopped";
    };
    handle = host->StartRoutine(waiter(host, &handle, &freed));
    eng.Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, BadWaitsAndEmptyRoutinesAreRefused) {
    // The wait itself is refused when constructed, so no routine is needed to see the error.
    EXPECT_THROW(WaitForSeconds(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(WaitForSecondsRealtime(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(WaitUntil(nullptr), std::invalid_argument);
    EXPECT_THROW(WaitWhile(nullptr), std::invalid_argument);
    auto routine = Ticker(&trace, "r", &freed);
    host->StartRoutine(std::move(routine));
    // The first move emptied routine, so there is no coroutine left to start.
    EXPECT_THROW(host->StartRoutine(std::move(routine)), std::invalid_argument);
}

TEST(RoutineLifetime, EngineTeardownFreesSuspendedRoutines) {
    // Declared outside the engine's block because the guards still write to it while the engine is
    // torn down.
    int freed = 0;
    Trace trace;
    {
        Engine eng;
        auto* host = GameObject::Create("Host")->AddComponent<Host>();
        auto* keeper = GameObject::Create("Keeper")->AddComponent<Host>();
        // Puts this object outside the ordinary scene's lifetime; teardown must free its routine
        // as well.
        SceneManager::Get().DontDestroyOnLoad(keeper->GetGameObject());
        host->StartRoutine(Ticker(&trace, "frame", &freed));
        // Suspended inside its nested child, so freeing it must also free the inner frame, which
        // holds the guard.
        host->StartRoutine(Parent(&trace, 1000, &freed));
        keeper->StartRoutine(Child(&trace, 1000, &freed));
        auto fixed = [](int* freed) -> Routine {
            Guard guard(freed);
            // Waits for fixed steps, unlike the others, which wait for the next frame; teardown
            // has to reach both kinds.
            for (;;) co_await WaitForFixedUpdate();
        };
        host->StartRoutine(fixed(&freed));
        eng.RunFrames(3);
    }
    // One each from the ticker, the nested child, the keeper's child and the fixed-step routine.
    EXPECT_EQ(freed, 4);
}

} // namespace
