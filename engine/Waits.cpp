/*
 * Turns the wait values into awaiters and hands suspended coroutines to the scheduler found in
 * their promise. Arguments are checked when a wait is built, before anything is suspended. Frame
 * waits queue themselves along with the coroutine, so that the scheduler can ask Ready later; the
 * fixed-step wait queues the coroutine alone, having no condition to ask.
 */
#include "engine/Waits.h"

#include <cmath>
#include <stdexcept>

#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// A NaN end time would fail every >= comparison in Ready, and the coroutine would never resume.
float CheckedDuration(float seconds, const char* wait) {
    if (std::isnan(seconds)) throw std::invalid_argument(std::string(wait) + ": the duration is not a number");
    return seconds;
}

std::function<bool()> CheckedCondition(std::function<bool()> condition, const char* wait) {
    if (!condition) throw std::invalid_argument(std::string(wait) + ": no condition");
    return condition;
}

// The frame times are floats summed into the clock, so a wait of a whole number of frames may fall a hair
// short of its end; it still ends on that frame.
double Tolerance(float seconds) { return 1e-6 + 1e-6 * std::abs(seconds); }

} // namespace

WaitForSeconds::WaitForSeconds(float seconds) : _seconds(CheckedDuration(seconds, "WaitForSeconds")) {}
detail::SecondsAwaiter WaitForSeconds::operator co_await() const noexcept { return {_seconds, false}; }

WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : _seconds(CheckedDuration(seconds, "WaitForSecondsRealtime")) {}
detail::SecondsAwaiter WaitForSecondsRealtime::operator co_await() const noexcept { return {_seconds, true}; }

WaitUntil::WaitUntil(std::function<bool()> condition)
    : _condition(CheckedCondition(std::move(condition), "WaitUntil")) {}
// An lvalue keeps its condition, so the awaiter gets a copy and the value can be awaited again;
// the overload for temporaries moves it instead.
detail::ConditionAwaiter WaitUntil::operator co_await() const& { return {_condition, true}; }
detail::ConditionAwaiter WaitUntil::operator co_await() && { return {std::move(_condition), true}; }

WaitWhile::WaitWhile(std::function<bool()> condition)
    : _condition(CheckedCondition(std::move(condition), "WaitWhile")) {}
detail::ConditionAwaiter WaitWhile::operator co_await() const& { return {_condition, false}; }
detail::ConditionAwaiter WaitWhile::operator co_await() && { return {std::move(_condition), false}; }

detail::OperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> operation) {
    return detail::OperationAwaiter(std::move(operation));
}

namespace detail {

void FrameWait::Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise) {
    promise.scheduler->WaitFrame(coroutine, promise.routine, *this);
}

void SecondsAwaiter::Begin(std::coroutine_handle<> coroutine, PromiseBase& promise) {
    // The end is fixed once, at the start of the wait. For 0.3 s begun at clock 10, the tolerance
    // is 0.0000013 and _until is 10.2999987. A negative duration puts the end in the past, so the
    // first Ready call succeeds.
    _until = promise.scheduler->Clock(_realtime) + _seconds - Tolerance(_seconds);
    Suspend(coroutine, promise);
}

bool SecondsAwaiter::Ready(RoutineScheduler& scheduler) { return scheduler.Clock(_realtime) >= _until; }

ConditionAwaiter::ConditionAwaiter(std::function<bool()> condition, bool until)
    : _condition(std::move(condition)), _until(until) {}

OperationAwaiter::OperationAwaiter(std::shared_ptr<AsyncOperation> operation) : _operation(std::move(operation)) {
    // Rejected here because await_ready dereferences the pointer without a test.
    if (!_operation) throw std::invalid_argument("co_await of an empty scene operation");
}

// Also serves as the per-frame test, through Ready.
bool OperationAwaiter::await_ready() const { return _operation->IsDone(); }

void FixedStepAwaiter::Suspend(std::coroutine_handle<> coroutine, PromiseBase& promise) {
    promise.scheduler->WaitFixedStep(coroutine, promise.routine);
}

} // namespace detail
} // namespace engine
