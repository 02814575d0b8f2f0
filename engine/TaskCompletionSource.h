#pragma once
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/Task.h"

namespace engine {

class MainThreadInbox;

namespace detail {

// The producing side of a task; when the last copy of a source goes without completing it, the task is
// abandoned (it never completes; its waiters are dropped).
class TaskSource {
public:
    explicit TaskSource(std::shared_ptr<TaskStateBase> state);
    TaskSource(const TaskSource&) = delete;
    TaskSource& operator=(const TaskSource&) = delete;
    ~TaskSource();

    // Completes on the main thread: at once when called there, else at the next frame.
    void Finish(std::exception_ptr error);

private:
    std::shared_ptr<TaskStateBase> _state;
    std::weak_ptr<MainThreadInbox> _inbox;
};
} // namespace detail

// Completes a task from a callback, for wrapping callback-style services:
//
//     Task<bool> ShowRewarded() {
//         TaskCompletionSource<bool> done;
//         _ads.Show([done](bool watched) { done.TrySetResult(watched); });
//         return done.GetTask();
//     }
//
// Made on the main thread of a running engine. It may be completed from any thread: from another one the task
// completes on the main thread at the next frame (dropped when the engine is gone by then). Copies complete the
// same task. Only the first completion counts.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource()
        : _state(std::make_shared<detail::TaskState<T>>()), _source(std::make_shared<detail::TaskSource>(_state)) {}

    Task<T> GetTask() const { return Task<T>(_state); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) const {
        if (!_state->Claim()) return false;
        _state->value.emplace(std::move(value));
        _source->Finish(nullptr);
        return true;
    }
    bool TrySetResult() const requires std::is_void_v<T> {
        if (!_state->Claim()) return false;
        _source->Finish(nullptr);
        return true;
    }
    bool TrySetException(std::exception_ptr error) const {
        if (!error) throw std::invalid_argument("TrySetException: no error");
        if (!_state->Claim()) return false;
        _source->Finish(std::move(error));
        return true;
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
    std::shared_ptr<detail::TaskSource> _source;
};

} // namespace engine
