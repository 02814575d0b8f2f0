/*
 * Queues work from other threads under a mutex and runs it in batches in the order posted, until
 * Close makes later posts do nothing.
 */
#include "engine/MainThreadInbox.h"

#include "engine/RoutineScheduler.h"

namespace engine {

void MainThreadInbox::Post(std::function<void()> work) {
    std::lock_guard lock(_mutex);
    if (_closed) return;
    _posted.push_back(std::move(work));
    _pending.store(true, std::memory_order_release);
}

void MainThreadInbox::RunPosted() {
    if (!_pending.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_mutex);
        // Taking the whole batch lets work run unlocked, so an item may call Post itself; that new
        // work waits for the next RunPosted.
        work.swap(_posted);
        _pending.store(false, std::memory_order_relaxed);
    }
    for (auto& item : work) {
        try {
            item();
        } catch (...) {
            detail::LogException(std::current_exception());
        }
    }
}

void MainThreadInbox::Close() {
    std::vector<std::function<void()>> dropped; // freed after the lock
    std::lock_guard lock(_mutex);
    _closed = true;
    dropped.swap(_posted);
}

} // namespace engine
