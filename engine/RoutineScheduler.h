#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/MainThreadInbox.h"
#include "engine/Routine.h"

namespace engine {

class Component;

// The run of one started routine: its coroutine, the component it runs on, and whether it still runs.
class RoutineRecord : public std::enable_shared_from_this<RoutineRecord> {
public:
    RoutineRecord(Routine routine, Component& component) : _routine(std::move(routine)), _component(&component) {}
    bool Running() const { return !_ended; }

private:
    friend class RoutineScheduler;
    friend struct Routine::promise_type;
    Routine _routine;
    Component* _component;
    RoutineRecord* _previousOnComponent = nullptr;
    RoutineRecord* _nextOnComponent = nullptr;
    size_t _index = 0;       // in the scheduler's list of runs
    bool _executing = false; // a step runs: freeing waits until it suspends
    bool _finished = false;
    bool _ended = false;
};

namespace detail {

struct TaskFrame;

void LogException(const std::exception_ptr& error);

} // namespace detail

// The engine module that runs routines and resumes waiting tasks. Frame waits resume in its Update, in the
// order in which they began; fixed-step waits in its FixedStep; work posted from other threads runs at the
// start of its Update.
class RoutineScheduler final : public IEngineModule {
public:
    static constexpr int ORDER = 100; // fixed-step waits resume after the physics step

    static RoutineScheduler& Get(); // the current engine's

    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler() override;

    RoutineHandle Start(Component& component, Routine routine);
    void Stop(Component& component, const RoutineHandle& handle); // only a routine of that component
    void StopAll(Component& component);

    void FixedStep() override;
    void Update() override;

    // The clock of the game-time or real-time waits, in seconds since the scheduler was made.
    double Clock(bool realtime);

    // ---- used by the waits, routines and tasks ----
    void WaitFrame(std::coroutine_handle<> coroutine, RoutineRecord* routine, detail::FrameWait& wait);
    void WaitFixedStep(std::coroutine_handle<> coroutine, RoutineRecord* routine);
    // Resumes a routine's coroutine unless the routine has ended; ends the run when it is over.
    void Resume(RoutineRecord& routine, std::coroutine_handle<> coroutine);
    void AddTaskFrame(detail::TaskFrame& frame);
    void RemoveTaskFrame(detail::TaskFrame& frame);
    const std::shared_ptr<MainThreadInbox>& Inbox() const { return _inbox; }

private:
    struct Waiting {
        std::shared_ptr<RoutineRecord> routine; // empty for a task
        std::coroutine_handle<> coroutine;
        detail::FrameWait* wait;
        int frame; // the frame in which the wait began
    };

    void Sync();
    bool Ready(RoutineRecord* routine, detail::FrameWait& wait);
    void Continue(Waiting& waiting);
    void End(RoutineRecord& routine);
    void Release(RoutineRecord& routine);

    Time& _time;
    int _frame;
    double _gameClock = 0;
    double _realClock = 0;
    std::vector<Waiting> _frameWaits;
    std::vector<Waiting> _fixedWaits;
    std::vector<std::shared_ptr<RoutineRecord>> _routines;
    detail::TaskFrame* _firstTaskFrame = nullptr; // the task frames that run or wait
    std::shared_ptr<MainThreadInbox> _inbox = std::make_shared<MainThreadInbox>();
};

} // namespace engine
