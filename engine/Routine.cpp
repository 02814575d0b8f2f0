/*
 * Links coroutine frames into parent and child chains. Each Routine owns its frame and destroys
 * it. Awaiting a child passes control straight to it, and its end passes control back to the
 * parent, or marks the started routine as finished.
 */
#include "engine/Routine.h"

#include <stdexcept>
#include <utility>

#include "engine/RoutineScheduler.h"

namespace engine {

Routine Routine::promise_type::get_return_object() noexcept {
    return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
}

void Routine::promise_type::unhandled_exception() noexcept {
    if (parent) error = std::current_exception();
    else detail::LogException(std::current_exception());
}

std::coroutine_handle<> Routine::promise_type::Ended() noexcept {
    // Returning the handle resumes the parent without deepening the call stack.
    if (parent) return parent;
    routine->_finished = true;
    return std::noop_coroutine();
}

// Emptying the source keeps the frame from being destroyed twice.
Routine::Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    if (!_handle) throw std::invalid_argument("co_await of an empty routine");
    auto& child = _handle.promise();
    // Set before the child's first step, so its own waits find the same scheduler and routine
    // record.
    child.scheduler = parent.promise().scheduler;
    child.routine = parent.promise().routine;
    child.parent = parent;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

bool RoutineHandle::IsRunning() const {
    auto record = _record.lock();
    return record && record->Running();
}

} // namespace engine
