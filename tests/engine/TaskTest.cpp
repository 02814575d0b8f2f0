/*
 * Exercises coroutine tasks: how they start, suspend, complete, fail and are freed. A Task begins
 * running inside the call that creates it and goes on in later frames as the test steps the
 * engine; a TaskCompletionSource completes one by hand, also from another thread. Routines, which
 * belong to a component, can await the same tasks and scene loads. Traces tag entries with "@" and
 * the frame number, so the expected strings fix the timing as well as the order, and Guard counts
 * freed coroutine frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/TaskCompletionSource.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

int Frame() { return Time::Get().FrameCount(); }

struct Host : Component {};

// Lives as a local inside a coroutine, so its destructor runs when that coroutine ends or its
// suspended frame is destroyed. Copying is deleted, which keeps it to one count per frame.
struct Guard {
    int* freed;
    explicit Guard(int* counter) : freed(counter) {}
    Guard(const Guard&) = delete;
    ~Guard() { ++*freed; }
};

// With frames at 0 the loop body is skipped and the task is already complete when the caller
// receives it.
Task<int> FramesLater(int frames, int value) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return value;
}

// The message is taken by value because the coroutine resumes after the call expression has ended,
// when a referenced temporary would be gone. The exception does not leave the call, even with 0
// frames: it is stored in the task.
Task<int> Failing(int frames, std::string message) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    throw std::runtime_error(message);
}

class TaskTest : public testing::Test {
protected:
    Trace trace; // outlive the engine, whose teardown frees what still waits
    int freed = 0;
    Engine eng;
};

TEST_F(TaskTest, RunsAtOnceUpToItsFirstSuspensionAndCompletesLater) {
    // The trace comes in as a parameter and not as a capture. Parameters are copied into the
    // coroutine frame, while captures stay in the lambda object, which can be gone when a
    // suspended task resumes or is freed.
    auto setUp = [](Trace* trace) -> Task<std::string> {
        trace->push_back("begins@" + std::to_string(Frame()));
        int a = co_await FramesLater(0, 2); // already complete: no suspension
        trace->push_back("first awaited@" + std::to_string(Frame()));
        int b = co_await FramesLater(2, 3);
        co_await WaitForSeconds(0.05f); // 3 frames
        trace->push_back("ends@" + std::to_string(Frame()));
        co_return std::to_string(a * b);
    };
    auto task = setUp(&trace);
    EXPECT_EQ(trace, (Trace{"begins@0", "first awaited@0"}));
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::logic_error);
    // FramesLater(2, 3) completes in frame 2 and the wait adds 3 more, so the end falls in frame
    // 5: four frames are one too few, and the next Step finishes it. The result is 2 * 3.
    eng.RunFrames(4);
    EXPECT_FALSE(task.IsCompleted());
    eng.Step();
    EXPECT_EQ(trace.back(), "ends@5");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result(), "6");
}

TEST_F(TaskTest, ErrorsComeOutOfTheAwaitThatWaitsForThem) {
    auto outer = [](Trace* trace) -> Task<int> {
        try {
            co_await Failing(0, "at once");
        } catch (const std::runtime_error& e) {
            trace->push_back(std::string("caught ") + e.what());
        }
        try {
            co_await Failing(2, "later");
        } catch (const std::runtime_error& e) {
            trace->push_back(std::string("caught ") + e.what());
        }
        // Nothing catches this one, so it leaves the coroutine and becomes the error of the outer
        // task. The waits add up to 0 + 2 + 1 frames, which the three frames run below just cover.
        co_return co_await Failing(1, "passed on");
    };
    Log::Capture log;
    auto task = outer(&trace);
    eng.RunFrames(3);
    EXPECT_EQ(trace, (Trace{"caught at once", "caught later"}));
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(
        {
            try {
                task.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "passed on");
                // Thrown again so that EXPECT_THROW can check the type after the text has been
                // checked here.
                throw;
            }
        },
        std::runtime_error);
    std::exception_ptr seen;
    task.OnCompleted([&](std::exception_ptr error) { seen = error; }); // completed: runs at once
    EXPECT_EQ(seen, task.Error());
    EXPECT_TRUE(log.Entries().empty()) << "every error was looked at";
}

TEST_F(TaskTest, AnErrorNobodyLooksAtIsLoggedWhenTheTaskIsFreed) {
    Log::Capture log;
    // The returned Task is a temporary that dies at the semicolon, yet the coroutine keeps
    // running. It throws in frame 1, and with no holder left to ask for the error, the log is
    // where it surfaces.
    Failing(1, "forgotten"); // nobody keeps the task: it runs on and frees itself when done
    eng.Step();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(log.Entries()[0].text, "forgotten");
}

TEST_F(TaskTest, CallbacksAndAwaitersRunInTheOrderTheyCame) {
    TaskCompletionSource<int> source;
    auto task = source.GetTask();
    // Copies of a Task refer to the same pending result, so both waiters and the test's own task
    // observe the one completion.
    auto waiter = [](Task<int> task, Trace* trace, std::string name) -> Task<void> {
        int value = co_await task;
        trace->push_back(name + " got " + std::to_string(value));
    };
    task.OnCompleted([&](std::exception_ptr error) { trace.push_back(error ? "failed" : "callback 1"); });
    auto w = waiter(task, &trace, "waiter");
    // Callbacks and awaiting coroutines share a single queue: this callback, registered between
    // the two waiters, also runs between them. The result can already be read from inside it.
    task.OnCompleted([&](std::exception_ptr) {
        trace.push_back("callback 2 reads " + std::to_string(task.Result()));
        throw std::runtime_error("callback failed"); // logged; the rest still run
    });
    auto w2 = waiter(task, &trace, "second waiter");
    Log::Capture log;
    // The first completion wins. Later attempts, whether a value or an exception, return false and
    // leave the 7 in place.
    EXPECT_TRUE(source.TrySetResult(7)); // on the main thread: waiters go on inside the call
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(trace, (Trace{"callback 1", "waiter got 7", "callback 2 reads 7", "second waiter got 7"}));
    EXPECT_TRUE(log.Contains("callback failed"));
    EXPECT_TRUE(w.IsCompleted() && w2.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, AwaitingAnRvalueTaskMovesItsResultOut) {
    auto make = []() -> Task<std::unique_ptr<int>> {
        co_await NextFrame();
        co_return std::make_unique<int>(5);
    };
    // The lambda without captures converts to a plain function pointer, which is copied into the
    // coroutine frame, so no closure has to outlive the suspension.
    auto take = [](Task<std::unique_ptr<int>> (*make)()) -> Task<int> {
        // A unique_ptr cannot be copied, so this line compiles only because awaiting a temporary
        // task hands its result over by move.
        std::unique_ptr<int> value = co_await make();
        co_return *value;
    };
    auto task = take(make);
    eng.Step();
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, AwaitsASceneLoadAndGoesOnInTheFrameAfterIt) {
    auto& scenes = SceneManager::Get();
    scenes.Register("Main", 0, [](Scene&) {});
    scenes.Register("BattleScene", 1, [](Scene&) { GameObject::Create("Arena"); });
    auto load = [](Trace* trace) -> Task<std::string> {
        auto operation = SceneManager::Get().LoadSceneAsync("BattleScene");
        trace->push_back("asked@" + std::to_string(Frame()));
        co_await operation;
        trace->push_back("loaded@" + std::to_string(Frame()) + (operation->IsDone() ? " done" : ""));
        co_await operation; // done already: goes on at once
        // Finding "Arena" shows that the scene's builder has finished by the time the awaiting
        // task goes on.
        co_return SceneManager::Get().ActiveScene().Name() + (GameObject::Find("Arena") ? " with arena" : "");
    };
    auto task = load(&trace);
    eng.RunUntil([&] { return task.IsCompleted(); }, 10);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), "BattleScene with arena");
    // The load is done at the end of frame 2 (the frame after the request); the task goes on in frame 3.
    EXPECT_EQ(trace, (Trace{"asked@0", "loaded@3 done"}));
}

TEST_F(TaskTest, RoutinesAwaitTasksAndSceneLoads) {
    SceneManager::Get().Register("Main", 0, [](Scene&) {});
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    // The routine belongs to host, and loading "Main" destroys the objects of the old scene.
    // Unless it is kept, the host would go, and the routine with it, in the middle of the await.
    SceneManager::Get().DontDestroyOnLoad(host->GetGameObject());
    auto routine = [](Trace* trace) -> Routine {
        int value = co_await FramesLater(2, 4);
        trace->push_back("value " + std::to_string(value) + "@" + std::to_string(Frame()));
        co_await SceneManager::Get().LoadSceneAsync("Main");
        trace->push_back("scene " + SceneManager::Get().ActiveScene().Name() + "@" + std::to_string(Frame()));
        // The task's error is thrown at this await, ends the routine and is logged. The single log
        // entry checked below shows that the freed task does not report it a second time.
        co_await Failing(1, "task failed in a routine");
        trace->push_back("never");
    };
    Log::Capture log;
    auto handle = host->StartRoutine(routine(&trace));
    eng.RunFrames(10);
    // Asked for in frame 2, loaded at the end of frame 3, the routine goes on in frame 4.
    EXPECT_EQ(trace, (Trace{"value 4@2", "scene Main@4"}));
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "task failed in a routine");
}

TEST_F(TaskTest, ARoutineStoppedWhileAwaitingATaskIsNotResumedByIt) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    TaskCompletionSource<int> source;
    auto routine = [](Task<int> task, Trace* trace, int* freed) -> Routine {
        Guard guard(freed);
        trace->push_back("got " + std::to_string(co_await task));
    };
    auto handle = host->StartRoutine(routine(source.GetTask(), &trace, &freed));
    // Deactivating the host's object stops the routine and destroys its frame at once, which the
    // Guard counts. The source still completes afterwards and must not resume a frame that no
    // longer exists.
    host->GetGameObject()->SetActive(false);
    EXPECT_EQ(freed, 1);
    source.TrySetResult(1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TaskTest, CompletionFromAnotherThreadGoesOnOnTheMainThreadAtTheNextFrame) {
    TaskCompletionSource<int> source;
    auto waiter = [](Task<int> task, Trace* trace, std::thread::id main) -> Task<void> {
        int value = co_await task;
        trace->push_back("got " + std::to_string(value) + "@" + std::to_string(Frame()) +
                         (std::this_thread::get_id() == main ? " on main" : " elsewhere"));
    };
    auto task = waiter(source.GetTask(), &trace, std::this_thread::get_id());
    eng.Step();
    // The source is captured by value; its copies complete the same task, so the worker needs no
    // reference to a local of the test.
    std::thread worker([source] { source.TrySetResult(9); });
    worker.join();
    EXPECT_TRUE(trace.empty()) << "nothing runs on the worker";
    EXPECT_FALSE(task.IsCompleted());
    // The completion arrived after frame 1 had ended, so the waiter is resumed in frame 2, on the
    // thread that steps the engine.
    eng.Step();
    EXPECT_EQ(trace, (Trace{"got 9@2 on main"}));

    TaskCompletionSource<void> failing;
    std::thread([failing] { failing.TrySetException(std::make_exception_ptr(std::runtime_error("sdk"))); }).join();
    eng.Step();
    EXPECT_TRUE(failing.GetTask().IsFaulted());
    // Looks at the error, since one that nobody looks at is logged when its task is freed.
    failing.GetTask().Error();
}

TEST_F(TaskTest, DroppingEverySourceAbandonsTheTask) {
    auto waiter = [](Task<void> task, Trace* trace, int* freed) -> Task<void> {
        Guard guard(freed);
        co_await task;
        trace->push_back("never");
    };
    // The lambda is called on the spot so that source, the one object able to complete the task,
    // is destroyed on return. What remains is a waiter on a task that can no longer finish, and a
    // callback that is not run.
    Task<void> waiting = [&] {
        TaskCompletionSource<void> source;
        source.GetTask().OnCompleted([&](std::exception_ptr) { trace.push_back("never called"); });
        return waiter(source.GetTask(), &trace, &freed);
    }();
    eng.RunFrames(2);
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(freed, 0) << "the waiter stays suspended until the engine goes";
}

TEST(TaskLifetime, EngineTeardownFreesWaitingTasksAndLateCompletionsAreDropped) {
    int freed = 0;
    Trace trace;
    auto waitOn = [](Task<int> task, Trace* trace, int* freed) -> Task<int> {
        Guard guard(freed);
        int value = co_await task;
        trace->push_back("resumed");
        co_return value;
    };
    auto waitLong = [](int* freed) -> Task<void> {
        Guard guard(freed);
        co_await WaitForSeconds(100);
        co_await WaitUntil([] { return false; });
    };
    // Declared outside the engine's block so that the sources and one task outlive it, and the
    // completions below arrive when there is no engine to resume anything.
    std::unique_ptr<TaskCompletionSource<int>> late, lateFromWorker;
    std::unique_ptr<Task<int>> kept;
    {
        Engine eng;
        late = std::make_unique<TaskCompletionSource<int>>();
        lateFromWorker = std::make_unique<TaskCompletionSource<int>>();
        auto* holder = new TaskCompletionSource<int>();
        // A callback holding its own task, on a task that never completes: freed with the engine.
        auto chain = waitOn(waitOn(holder->GetTask(), &trace, &freed), &trace, &freed);
        chain.OnCompleted([chain](std::exception_ptr) {});
        delete holder;
        kept = std::make_unique<Task<int>>(waitOn(late->GetTask(), &trace, &freed));
        waitOn(lateFromWorker->GetTask(), &trace, &freed);
        waitLong(&freed);
        eng.RunFrames(3);
    }
    // Two frames from chain, one from kept, one waiting on lateFromWorker and one from waitLong
    // make five. Teardown destroys them while suspended, running the Guards' destructors but none
    // of the code after the awaits.
    EXPECT_EQ(freed, 5);
    // One late completion comes from the main thread and the next from a worker. Both are dropped:
    // kept stays incomplete and "resumed" is not traced.
    late->TrySetResult(1);
    std::thread([&] { lateFromWorker->TrySetResult(2); }).join();
    EXPECT_FALSE(kept->IsCompleted());
    EXPECT_TRUE(trace.empty());
}

} // namespace
