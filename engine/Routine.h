#pragma once
#include <coroutine>
#include <exception>
#include <memory>

#include "engine/BlockPool.h"
#include "engine/Waits.h"

namespace engine {

// A routine: a coroutine that runs on a component and waits across frames.
//
//     Routine Fade() {
//         while (_alpha < 1) { _alpha += 0.035f; co_await _waitForFade; }
//         OnShown();
//     }
//     _fade = StartRoutine(Fade());
//
// Nothing runs when the routine is made; Component::StartRoutine runs its first step at once, inside the call.
// It then waits on the waits of Waits.h, on a Task (Task.h), or on another routine: `co_await Child();` runs the
// child's first step at once and goes on, in the same frame, when the child ends. An exception thrown in a
// child comes out of that co_await; one that leaves the started routine is logged and ends that routine only.
// A routine stops when it is stopped, when its object is deactivated or destroyed, or when its component is
// destroyed (not when the component is only disabled); its frame, and with it every nested routine it waits
// on, is then freed. Stopped while it runs, it runs on to its next wait and ends there.
// A routine made from a lambda must not capture (the lambda dies before the routine runs): pass values as
// parameters, which the routine keeps.
class Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    return self.promise().Ended();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        // Frames come from the BlockPool: a routine started again reuses its last frame's memory.
        static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::Free(frame, size); }

        std::coroutine_handle<> Ended() noexcept;
        std::coroutine_handle<> parent; // the routine that awaits this one
        std::exception_ptr error;       // for the parent
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaited inside a routine: runs as its nested routine.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> _handle;
};

// Names a started routine; empty when the routine did not start. Safe to keep after the routine or the engine
// is gone.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineRecord> record) : _record(std::move(record)) {}
    std::weak_ptr<RoutineRecord> _record;
};

} // namespace engine
