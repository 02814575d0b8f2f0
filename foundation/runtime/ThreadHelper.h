#pragma once
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Library::Common {

// Runs work handed to it from any thread on the main thread, on its own object: everything queued
// before a frame runs in that frame's Update, in queue order. Work that the main thread queues
// while the queue runs joins that same run. An action runs as the first step of a routine (which
// then waits one frame), so an action that throws is logged by the engine and the rest still run.
// An empty action throws std::invalid_argument at once.
// The helper must outlive the threads that post to it.
class ThreadHelper : public engine::Component {
public:
    // Starts the routine on this object.
    void Enqueue(engine::Routine routine);
    void Enqueue(std::function<void()> action);

protected:
    void Update() override;

private:
    static engine::Routine RunOnce(std::function<void()> action);

    std::deque<std::function<void()>> _executionQueue;
    std::recursive_mutex _lock;     // guards the queue; re-entrant for work queued by work that runs
    std::atomic<size_t> _queued{0}; // lets a frame with nothing queued skip the lock
};

} // namespace Library::Common
