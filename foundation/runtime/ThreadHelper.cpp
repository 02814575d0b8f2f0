/*
 * Carries work from any thread to the main thread through a locked queue of functions that start
 * routines. A plain action is first wrapped by RunOnce, so both Enqueue overloads fill the same
 * queue. Update drains it, and `_queued` follows its length under the same lock.
 */
#include "foundation/runtime/ThreadHelper.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Waits.h"

namespace Library::Common {

void ThreadHelper::Enqueue(engine::Routine routine) {
    // std::function is copyable; the routine is not.
    auto held = std::make_shared<engine::Routine>(std::move(routine));
    std::lock_guard lock(_lock);
    _executionQueue.push_back([this, held] { StartRoutine(std::move(*held)); });
    _queued.fetch_add(1, std::memory_order_release);
}

void ThreadHelper::Enqueue(std::function<void()> action) {
    if (!action) throw std::invalid_argument("ThreadHelper: the action is empty");
    Enqueue(RunOnce(std::move(action)));
}

// The action is taken by value so that the routine owns it for as long as it runs.
engine::Routine ThreadHelper::RunOnce(std::function<void()> action) {
    action();
    co_await engine::NextFrame();
}

void ThreadHelper::Update() {
    if (_queued.load(std::memory_order_acquire) == 0) return;
    std::lock_guard lock(_lock);
    while (!_executionQueue.empty()) {
        // Moved out and popped before it runs, because the action may itself push to the deque.
        auto action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        _queued.fetch_sub(1, std::memory_order_relaxed);
        try {
            action();
        } catch (const std::exception& error) { // a routine that could not start
            engine::Log::Exception(error);
        }
    }
}

} // namespace Library::Common
