/*
 * Hands functions and routines to a helper from worker threads and checks that they run on the
 * main thread when the engine steps. Workers are joined before the step, so what a test queued is
 * complete by then and its counters can be read without locks. The remaining checks cover order
 * within a frame, work that throws, and how long a queued routine lives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "foundation/runtime/ThreadHelper.h"

using Library::Common::ThreadHelper;
using testing::ElementsAre;

namespace {

class ThreadHelperTest : public testing::Test {
protected:
    ThreadHelperTest() : helper(*engine::GameObject::Create("Threads")->AddComponent<ThreadHelper>()) {}

    // Never finishes by itself: it logs one entry per frame until whatever runs it stops. The log
    // must therefore outlive the routine.
    static engine::Routine Count(std::vector<std::string>* log) {
        for (int frame = 0;; ++frame) {
            log->push_back("frame " + std::to_string(frame));
            co_await engine::NextFrame();
        }
    }

    engine::Engine eng;
    ThreadHelper& helper;
    std::vector<std::string> ran;
};

} // namespace

TEST_F(ThreadHelperTest, WorkFromAWorkerThreadRunsOnTheMainThreadNextFrame) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int runs = 0;
    std::thread worker([&] {
        helper.Enqueue([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
    });
    worker.join();
    EXPECT_EQ(runs, 0) << "nothing runs on the worker";
    eng.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, mainThread);
    eng.RunFrames(3);
    EXPECT_EQ(runs, 1) << "once";
}

TEST_F(ThreadHelperTest, AFrameRunsEverythingQueuedInOrderAndWhatTheMainThreadAddsMeanwhile) {
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([this] {
            // Four threads push 200 empty items at the same time, so Enqueue has to stand
            // concurrent callers. They are all queued before "first".
            for (int n = 0; n < 50; ++n) helper.Enqueue([] {});
        });
    for (auto& worker : workers) worker.join();
    helper.Enqueue([this] {
        ran.push_back("first");
        // Queued during the frame, this goes behind the throwing item and "second", yet still runs
        // in the same step.
        helper.Enqueue([this] { ran.push_back("added while running"); });
    });
    helper.Enqueue([] { throw std::runtime_error("work failed"); });
    helper.Enqueue([this] { ran.push_back("second"); });

    engine::Log::Capture log;
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("first", "second", "added while running"));
    EXPECT_TRUE(log.Contains("work failed"));
    EXPECT_THROW(helper.Enqueue(std::function<void()>()), std::invalid_argument);
}

TEST_F(ThreadHelperTest, QueuedRoutinesRunOnTheHelpersObject) {
    std::thread worker([this] { helper.Enqueue(Count(&ran)); });
    worker.join();
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("frame 0"));
    eng.Step();
    EXPECT_THAT(ran, ElementsAre("frame 0", "frame 1"));
    helper.Owner().SetActive(false); // ends with its object
    eng.RunFrames(2);
    EXPECT_EQ(ran.size(), 2u);
}
