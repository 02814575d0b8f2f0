/*
 * Carries a task's completion to those waiting for it. A co_await registers its awaiter in the
 * task's state; Complete takes waiters off one by one, resuming awaiters, through the scheduler if
 * they belong to a routine, and calling callbacks with the error. Awaiters and task frames unlink
 * themselves when destroyed, so no list keeps a pointer into a freed coroutine.
 */
#include "engine/Task.h"

#include <algorithm>

#include "engine/RoutineScheduler.h"

namespace engine::detail {

TaskStateBase::~TaskStateBase() {
    if (_error && !_observed) LogException(_error);
}

void TaskStateBase::OnCompleted(std::function<void(std::exception_ptr)> callback) {
    // Whoever registers a callback is handed the error, so the destructor need not log it.
    _observed = true;
    if (!_completed) {
        _waiters.push_back({nullptr, std::move(callback)});
        return;
    }
    try {
        callback(_error);
    } catch (...) {
        LogException(std::current_exception());
    }
}

void TaskStateBase::Await(TaskAwaiterBase& awaiter) { _waiters.push_back({&awaiter, {}}); }

void TaskStateBase::Forget(TaskAwaiterBase& awaiter) noexcept {
    std::erase_if(_waiters, [&](const Waiter& waiter) { return waiter.awaiter == &awaiter; });
}

void TaskStateBase::Complete(std::exception_ptr error) noexcept {
    auto keep = shared_from_this(); // a waiter may drop the last other reference
    _error = std::move(error);
    // Set before the waiters run, so a callback added by one of them is called at once.
    _completed = true;
    // One at a time: going on may free another waiter's frame, which then leaves the list.
    while (!_waiters.empty()) {
        Waiter waiter = std::move(_waiters.front());
        _waiters.erase(_waiters.begin());
        if (waiter.awaiter) {
            // Marked as off the list first, since resuming may destroy the awaiter.
            waiter.awaiter->Dropped();
            waiter.awaiter->Resume();
            continue;
        }
        try {
            waiter.callback(_error);
        } catch (...) {
            LogException(std::current_exception());
        }
    }
}

void TaskStateBase::Abandon() noexcept {
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& waiter : waiters)
        if (waiter.awaiter) waiter.awaiter->Dropped();
}

TaskAwaiterBase::~TaskAwaiterBase() {
    if (_registered) _state->Forget(*this);
}

void TaskAwaiterBase::Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise) {
    _coroutine = coroutine;
    _scheduler = promise.scheduler;
    _routine = promise.routine;
    _registered = true;
    _state->Await(*this);
}

void TaskAwaiterBase::Resume() {
    if (_routine) _scheduler->Resume(*_routine, _coroutine);
    else _coroutine.resume();
}

void TaskAwaiterBase::RethrowError() const {
    // Looking at the error also marks it as observed, which keeps it out of the log.
    if (auto error = _state->ObserveError()) std::rethrow_exception(error);
}

void TaskFrame::Attach(PromiseBase& promise, std::coroutine_handle<> frame, TaskStateBase& taskState) {
    scheduler = &RoutineScheduler::Get();
    promise.scheduler = scheduler;
    coroutine = frame;
    state = &taskState;
    scheduler->AddTaskFrame(*this);
}

TaskFrame::~TaskFrame() {
    // Null if Attach never got as far as finding the scheduler.
    if (scheduler) scheduler->RemoveTaskFrame(*this);
}

} // namespace engine::detail
