/*
 * Settles a task on the main thread, directly when already there and otherwise through a closure
 * posted to the inbox, which holds the state so it outlives the source.
 */
#include "engine/TaskCompletionSource.h"

#include "engine/RoutineScheduler.h"

namespace engine::detail {

TaskSource::TaskSource(std::shared_ptr<TaskStateBase> state)
    : _state(std::move(state)), _inbox(RoutineScheduler::Get().Inbox()) {}

TaskSource::~TaskSource() {
    // A failed claim means a completion already owns the outcome, so nothing is abandoned.
    if (!_state->Claim()) return;
    auto inbox = _inbox.lock();
    if (!inbox) return;
    if (inbox->OnMainThread()) _state->Abandon();
    else inbox->Post([state = std::move(_state)] { state->Abandon(); });
}

void TaskSource::Finish(std::exception_ptr error) {
    auto inbox = _inbox.lock();
    if (!inbox) return;
    if (inbox->OnMainThread()) _state->Complete(std::move(error));
    else inbox->Post([state = _state, error = std::move(error)] { state->Complete(error); });
}

} // namespace engine::detail
