#pragma once
#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/Waits.h"

namespace engine {

template <class T>
class TaskCompletionSource;

namespace detail {
template <class T>
class TaskPromise;
template <class T>
class TaskPromiseCommon;
template <class T>
class TaskState;
template <class T, bool MOVE>
class TaskAwaiter;
template <class T>
struct TaskResult {
    using type = const T&;
};
template <>
struct TaskResult<void> {
    using type = void;
};
} // namespace detail

// An awaitable piece of asynchronous set-up, for the main thread.
//
//     Task<Fighter*> CreateFighter() {
//         co_await SceneManager::Get().LoadSceneAsync("BattleScene");
//         auto settings = co_await LoadSettings();
//         co_return Build(settings);
//     }
//
// A coroutine returning Task runs at once, inside the call, up to its first suspension, and goes on on the main
// thread as what it waits for completes: the waits of Waits.h, a scene load, another Task. It keeps running
// when every copy of the Task is dropped. An exception that leaves it completes the task with that error, which
// is thrown again at each co_await of the task and by Result(); an error nobody looked at is logged when the
// task is freed. Awaiting a task that completed goes on at once; a waiter of a task that completes later
// goes on inside that completion. Awaiting an rvalue task moves its result out. Tasks need a running engine;
// when the engine goes, the tasks still waiting are freed without going on.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsFaulted() const { return _state->IsFaulted(); }
    std::exception_ptr Error() const { return _state->ObserveError(); } // empty when none (or not completed)
    // The value; throws the task's error; std::logic_error before the task completed.
    typename detail::TaskResult<T>::type Result() const;
    // Runs with the error (empty on success) when the task completes, at once when it has. A callback that holds
    // a copy of its own task keeps that task alive until it completes.
    void OnCompleted(std::function<void(std::exception_ptr error)> callback) const {
        _state->OnCompleted(std::move(callback));
    }

    detail::TaskAwaiter<T, false> operator co_await() const& { return detail::TaskAwaiter<T, false>(_state); }
    detail::TaskAwaiter<T, true> operator co_await() && { return detail::TaskAwaiter<T, true>(_state); }

private:
    friend class detail::TaskPromiseCommon<T>;
    friend class TaskCompletionSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::TaskState<T>> _state;
};

// ---- the machinery behind the tasks ----

namespace detail {

class TaskAwaiterBase;

// The completion of a task, shared by its copies, its coroutine or completion source, and its waiters.
// Main thread only, but for Claim.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool IsCompleted() const { return _completed; }
    bool IsFaulted() const { return _completed && _error; }
    std::exception_ptr ObserveError() {
        _observed = true;
        return _error;
    }
    void OnCompleted(std::function<void(std::exception_ptr)> callback);
    void Await(TaskAwaiterBase& awaiter);
    void Forget(TaskAwaiterBase& awaiter) noexcept;

    // The first of the completers wins; from any thread.
    bool Claim() noexcept { return !_claimed.exchange(true, std::memory_order_acq_rel); }
    // Completes and runs the waiters in the order they came.
    void Complete(std::exception_ptr error) noexcept;
    // The task can no longer complete: its waiters are dropped without going on.
    void Abandon() noexcept;

private:
    struct Waiter {
        TaskAwaiterBase* awaiter; // or
        std::function<void(std::exception_ptr)> callback;
    };
    std::vector<Waiter> _waiters;
    std::exception_ptr _error;
    std::atomic<bool> _claimed{false};
    bool _completed = false;
    bool _observed = false;
};

template <class T>
class TaskState final : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> final : public TaskStateBase {};

// A co_await of a task: waits in the task's list and goes on when it completes.
class TaskAwaiterBase {
public:
    explicit TaskAwaiterBase(std::shared_ptr<TaskStateBase> state) : _state(std::move(state)) {}
    TaskAwaiterBase(const TaskAwaiterBase&) = delete;
    TaskAwaiterBase& operator=(const TaskAwaiterBase&) = delete;
    ~TaskAwaiterBase();

    bool await_ready() const noexcept { return _state->IsCompleted(); }
    template <EnginePromise P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
        Suspend(coroutine, coroutine.promise());
    }

    void Resume();
    void Dropped() noexcept { _registered = false; }

protected:
    void RethrowError() const;
    std::shared_ptr<TaskStateBase> _state;

private:
    void Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise);
    std::coroutine_handle<> _coroutine;
    RoutineScheduler* _scheduler = nullptr;
    RoutineRecord* _routine = nullptr;
    bool _registered = false;
};

template <class T, bool MOVE>
class TaskAwaiter final : public TaskAwaiterBase {
public:
    using TaskAwaiterBase::TaskAwaiterBase;
    T await_resume() const {
        RethrowError();
        if constexpr (!std::is_void_v<T>) {
            auto& value = *static_cast<TaskState<T>&>(*_state).value;
            if constexpr (MOVE) return std::move(value);
            else return value;
        }
    }
};

// Keeps a task's suspended frame on its scheduler's list, so the frame is freed if the engine goes first.
struct TaskFrame {
    TaskFrame() = default;
    TaskFrame(const TaskFrame&) = delete;
    TaskFrame& operator=(const TaskFrame&) = delete;
    ~TaskFrame();
    void Attach(PromiseBase& promise, std::coroutine_handle<> frame, TaskStateBase& taskState);

    std::coroutine_handle<> coroutine;
    TaskStateBase* state = nullptr;
    RoutineScheduler* scheduler = nullptr;
    TaskFrame* previous = nullptr;
    TaskFrame* next = nullptr;
};

template <class T>
class TaskPromiseCommon : public PromiseBase {
public:
    Task<T> get_return_object() {
        _frame.Attach(*this, std::coroutine_handle<TaskPromise<T>>::from_promise(Self()), *_state);
        return Task<T>(_state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<TaskPromise<T>> self) noexcept {
                std::shared_ptr<TaskStateBase> state = self.promise()._state;
                std::exception_ptr error = self.promise()._error;
                self.destroy();
                state->Complete(std::move(error));
            }
            void await_resume() noexcept {}
        };
        return Final{};
    }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();

private:
    TaskPromise<T>& Self() { return static_cast<TaskPromise<T>&>(*this); }
    std::exception_ptr _error;
    TaskFrame _frame;
};

template <class T>
class TaskPromise final : public TaskPromiseCommon<T> {
public:
    void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};

template <>
class TaskPromise<void> final : public TaskPromiseCommon<void> {
public:
    void return_void() noexcept {}
};

} // namespace detail

template <class T>
typename detail::TaskResult<T>::type Task<T>::Result() const {
    if (!_state->IsCompleted()) throw std::logic_error("Task result read before the task completed");
    if (auto error = _state->ObserveError()) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) return *_state->value;
}

} // namespace engine
