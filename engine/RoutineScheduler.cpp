/*
 * Drives coroutines from the engine's frame and physics steps. Start links a run into its
 * component's list and the scheduler's list, then takes its first step at once; a wait parks the
 * coroutine in a queue, and Update or FixedStep passes it back to Resume. End unlinks a run, while
 * Release frees its coroutine, and only when no step of it is executing. Tasks share the queues
 * without a record, and their frames hang on a list of their own so that the destructor can free
 * them.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Task.h"

namespace engine {

namespace detail {

// Rethrowing is the way to reach the object behind an exception_ptr; the pointer must not be
// empty.
void LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("Unknown exception");
    }
}

} // namespace detail

RoutineScheduler& RoutineScheduler::Get() { return Engine::Current().Module<RoutineScheduler>(); }

// Taking the current frame count keeps Sync from adding the delta of the frame in which the
// scheduler is made.
RoutineScheduler::RoutineScheduler(Engine& engine) : _time(engine.GetTime()), _frame(_time.FrameCount()) {}

RoutineScheduler::~RoutineScheduler() {
    _inbox->Close();
    _frameWaits.clear();
    _fixedWaits.clear();
    // The components are gone by now; their routines normally ended with them.
    while (!_routines.empty()) {
        auto routine = std::move(_routines.back());
        _routines.pop_back();
        // Set directly, not through End, which would write to the component's list.
        routine->_ended = true;
        Release(*routine);
    }
    while (auto* frame = _firstTaskFrame) {
        // Waiters are detached first, so that none of them later tries to leave the list of a
        // state that is gone.
        frame->state->Abandon();
        frame->coroutine.destroy(); // its promise takes the frame off the list
    }
}

RoutineHandle RoutineScheduler::Start(Component& component, Routine routine) {
    if (!routine._handle) throw std::invalid_argument("StartRoutine: the routine is empty");
    auto* owner = component.GetGameObject();
    if (component.IsDestroyed() || !owner || !owner->ActiveInHierarchy()) {
        Log::Warning("Routine not started: the object '" + (owner ? owner->Path() : component.Name()) +
                     "' is inactive or destroyed");
        return {};
    }
    // The record comes from the BlockPool too: it is taken back once the last handle to it is gone.
    auto record =
        std::allocate_shared<RoutineRecord>(BlockPoolAllocator<RoutineRecord>{}, std::move(routine), component);
    auto& promise = record->_routine._handle.promise();
    // Set before the first step, since a wait begun in that step takes its scheduler and record
    // from the promise.
    promise.scheduler = this;
    promise.routine = record.get();
    record->_nextOnComponent = component._routines;
    if (component._routines) component._routines->_previousOnComponent = record.get();
    component._routines = record.get();
    record->_index = _routines.size();
    _routines.push_back(record);
    // Runs the routine up to its first suspension, so it may already be over when the handle is
    // returned.
    Resume(*record, record->_routine._handle);
    return RoutineHandle(record);
}

void RoutineScheduler::Stop(Component& component, const RoutineHandle& handle) {
    auto record = handle._record.lock();
    if (record && record->_component == &component) End(*record);
}

// End takes the head off the list, so the loop advances; a routine started by a destructor
// meanwhile becomes the new head and is ended too.
void RoutineScheduler::StopAll(Component& component) {
    while (auto* routine = component._routines) End(*routine);
}

void RoutineScheduler::Resume(RoutineRecord& routine, std::coroutine_handle<> coroutine) {
    if (routine._ended) return;
    // The step may end the run and drop the list's reference, but the flags are still needed
    // afterwards.
    auto keep = routine.shared_from_this();
    routine._executing = true;
    coroutine.resume();
    routine._executing = false;
    if (routine._finished) End(routine);
    Release(routine);
}

void RoutineScheduler::End(RoutineRecord& routine) {
    if (routine._ended) return;
    auto keep = routine.shared_from_this();
    routine._ended = true;
    auto& component = *routine._component;
    if (routine._previousOnComponent) routine._previousOnComponent->_nextOnComponent = routine._nextOnComponent;
    else component._routines = routine._nextOnComponent;
    if (routine._nextOnComponent) routine._nextOnComponent->_previousOnComponent = routine._previousOnComponent;
    auto& last = _routines.back();
    // Removal by swapping with the last run, whose index must follow: ending A in A, B, C gives C
    // index 0 and leaves C, B. Order in this list therefore means nothing.
    last->_index = routine._index;
    std::swap(_routines[routine._index], last);
    _routines.pop_back();
    Release(routine);
}

void RoutineScheduler::Release(RoutineRecord& routine) {
    // A coroutine may be destroyed only while suspended. A routine that stops itself is just
    // marked here; Resume calls again once the step has returned.
    if (!routine._ended || routine._executing) return;
    // Freeing the frame runs the destructors of its locals, which may start or stop routines.
    Routine done = std::move(routine._routine);
}

double RoutineScheduler::Clock(bool realtime) {
    Sync();
    return realtime ? _realClock : _gameClock;
}

void RoutineScheduler::Sync() {
    int frame = _time.FrameCount();
    if (frame == _frame) return;
    _frame = frame;
    _gameClock += _time.DeltaTime();
    _realClock += _time.UnscaledDeltaTime();
}

void RoutineScheduler::WaitFrame(std::coroutine_handle<> coroutine, RoutineRecord* routine, detail::FrameWait& wait) {
    Sync();
    // A routine stopped during its own step can still reach a wait; queueing it would serve
    // nothing, as its frame is about to be freed.
    if (routine && routine->_ended) return;
    _frameWaits.push_back({routine ? routine->shared_from_this() : nullptr, coroutine, &wait, _frame});
}

void RoutineScheduler::WaitFixedStep(std::coroutine_handle<> coroutine, RoutineRecord* routine) {
    if (routine && routine->_ended) return;
    _fixedWaits.push_back({routine ? routine->shared_from_this() : nullptr, coroutine, nullptr, 0});
}

bool RoutineScheduler::Ready(RoutineRecord* routine, detail::FrameWait& wait) {
    // The test may run the game's code, which may stop this very routine: its frame stays until the test ends.
    if (routine) routine->_executing = true;
    bool ready;
    try {
        ready = wait.Ready(*this);
    } catch (...) {
        // A failed test counts as ready, so the coroutine goes on instead of being asked again
        // each frame.
        wait.Fail(std::current_exception());
        ready = true;
    }
    if (!routine) return ready;
    routine->_executing = false;
    Release(*routine);
    return ready && !routine->_ended;
}

void RoutineScheduler::Continue(Waiting& waiting) {
    if (waiting.routine) Resume(*waiting.routine, waiting.coroutine);
    else waiting.coroutine.resume();
}

void RoutineScheduler::FixedStep() {
    Sync();
    // Waits begun by the resumed coroutines enter the emptied member and are left for the next
    // fixed step.
    auto due = std::move(_fixedWaits);
    _fixedWaits.clear();
    for (auto& waiting : due) Continue(waiting);
}

void RoutineScheduler::Update() {
    Sync();
    _inbox->RunPosted();
    // Waits that begin while the queue runs go to its end and are first asked in the next frame.
    const size_t count = _frameWaits.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord* routine = _frameWaits[i].routine.get();
        if (routine && routine->_ended) continue;
        // Posted work may have queued waits in this very frame; their stamp holds them back until
        // the next.
        bool ready = _frameWaits[i].frame != _frame && Ready(routine, *_frameWaits[i].wait);
        if (routine && routine->_ended) continue;
        if (ready) {
            // Moved out first, because the resumed coroutine may queue a wait and reallocate the
            // vector.
            Waiting waiting = std::move(_frameWaits[i]);
            Continue(waiting);
        } else {
            if (kept != i) _frameWaits[kept] = std::move(_frameWaits[i]);
            ++kept;
        }
    }
    // Closes the gap between kept and new waits. If the second of three resumes and waits again,
    // the first and third fill slots 0 and 1, slot 2 is erased, and the new wait moves from 3 to
    // 2.
    _frameWaits.erase(_frameWaits.begin() + static_cast<std::ptrdiff_t>(kept),
                      _frameWaits.begin() + static_cast<std::ptrdiff_t>(count));
}

void RoutineScheduler::AddTaskFrame(detail::TaskFrame& frame) {
    frame.next = _firstTaskFrame;
    if (frame.next) frame.next->previous = &frame;
    _firstTaskFrame = &frame;
}

void RoutineScheduler::RemoveTaskFrame(detail::TaskFrame& frame) {
    if (frame.previous) frame.previous->next = frame.next;
    else _firstTaskFrame = frame.next;
    if (frame.next) frame.next->previous = frame.previous;
}

} // namespace engine
