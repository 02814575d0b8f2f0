#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class AsyncOperation;
class RoutineRecord;
class RoutineScheduler;

namespace detail {
struct PromiseBase;
template <class P>
concept EnginePromise = std::is_base_of_v<PromiseBase, P>;
class NextFrameAwaiter;
class SecondsAwaiter;
class ConditionAwaiter;
class OperationAwaiter;
class FixedStepAwaiter;
} // namespace detail

// What routines and tasks wait for across frames: `co_await NextFrame();`, `co_await WaitForSeconds(0.3f);` ...
// Frame waits resume in the routine scheduler's Update (after the components' Update), never in the frame in
// which they began; the fixed-step wait resumes inside the next fixed step. The wait values hold no state of
// their own, so one value can be kept and awaited again and again, by any number of routines.

// The next frame.
struct NextFrame {
    detail::NextFrameAwaiter operator co_await() const noexcept;
};

// Game time (scaled by Time::TimeScale): resumes at the first frame whose game time has reached the start
// plus the duration (a tiny tolerance absorbs the float sums of the frame times). Zero or less: the next frame.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds); // not a number: std::invalid_argument
    detail::SecondsAwaiter operator co_await() const noexcept;

private:
    float _seconds;
};

// Real time, unaffected by the time scale.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds); // not a number: std::invalid_argument
    detail::SecondsAwaiter operator co_await() const noexcept;

private:
    float _seconds;
};

// The fixed step: resumes inside the next fixed step, after the components' FixedUpdate and the physics step
// (begun in a FixedUpdate, inside that same step).
struct WaitForFixedUpdate {
    detail::FixedStepAwaiter operator co_await() const noexcept;
};

// Until the condition holds: asked at once, then once per frame. A condition that throws ends the wait with
// that exception, thrown at the co_await.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition);
    detail::ConditionAwaiter operator co_await() const&;
    detail::ConditionAwaiter operator co_await() &&;

private:
    std::function<bool()> _condition;
};

// While the condition holds; as WaitUntil otherwise.
class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition);
    detail::ConditionAwaiter operator co_await() const&;
    detail::ConditionAwaiter operator co_await() &&;

private:
    std::function<bool()> _condition;
};

// Until a scene load is done: `co_await SceneManager::Get().LoadSceneAsync("Main");` resumes in the frame after
// the load, or goes on at once when it is already done. An empty operation: std::invalid_argument.
detail::OperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> operation);

// ---- the machinery behind the waits ----

namespace detail {

// What the promises of routines and tasks share: the scheduler that resumes them and, for the steps of a
// routine, the record of its run (empty in a task).
struct PromiseBase {
    RoutineScheduler* scheduler = nullptr;
    RoutineRecord* routine = nullptr;
};

// A suspension in the scheduler's frame queue; from the frame after it began, asked once per frame whether
// the coroutine goes on. The awaiter lives in the suspended coroutine's frame.
class FrameWait {
public:
    bool await_ready() const noexcept { return false; }
    template <EnginePromise P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
        Suspend(coroutine, coroutine.promise());
    }
    void await_resume() const {
        if (_error) std::rethrow_exception(_error);
    }

    virtual bool Ready(RoutineScheduler&) { return true; }
    // A failure of the readiness test, to be thrown in the coroutine when it resumes.
    void Fail(std::exception_ptr error) { _error = std::move(error); }

protected:
    ~FrameWait() = default;
    void Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise);

private:
    std::exception_ptr _error;
};

class NextFrameAwaiter final : public FrameWait {};

class SecondsAwaiter final : public FrameWait {
public:
    SecondsAwaiter(float seconds, bool realtime) : _seconds(seconds), _realtime(realtime) {}
    template <EnginePromise P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
        Begin(coroutine, coroutine.promise());
    }
    bool Ready(RoutineScheduler& scheduler) override;

private:
    void Begin(std::coroutine_handle<> coroutine, PromiseBase& promise);
    float _seconds;
    bool _realtime;
    double _until = 0;
};

class ConditionAwaiter final : public FrameWait {
public:
    ConditionAwaiter(std::function<bool()> condition, bool until);
    bool await_ready() const { return Holds(); }
    bool Ready(RoutineScheduler&) override { return Holds(); }

private:
    bool Holds() const { return _condition() == _until; }
    std::function<bool()> _condition;
    bool _until;
};

class OperationAwaiter final : public FrameWait {
public:
    explicit OperationAwaiter(std::shared_ptr<AsyncOperation> operation);
    bool await_ready() const;
    bool Ready(RoutineScheduler&) override { return await_ready(); }

private:
    std::shared_ptr<AsyncOperation> _operation;
};

class FixedStepAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    template <EnginePromise P>
    void await_suspend(std::coroutine_handle<P> coroutine) {
        Suspend(coroutine, coroutine.promise());
    }
    void await_resume() const noexcept {}

private:
    static void Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise);
};

} // namespace detail

inline detail::NextFrameAwaiter NextFrame::operator co_await() const noexcept { return {}; }
inline detail::FixedStepAwaiter WaitForFixedUpdate::operator co_await() const noexcept { return {}; }

} // namespace engine
