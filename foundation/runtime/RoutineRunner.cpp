/*
 * Hands the three runner calls on to the engine component; the `Component::` qualifier is needed
 * because each override would otherwise call itself without end.
 */
#include "foundation/runtime/RoutineRunner.h"

namespace CodeBase::Infrastructure {

engine::RoutineHandle RoutineRunner::StartRoutine(engine::Routine routine) {
    return Component::StartRoutine(std::move(routine));
}

void RoutineRunner::StopAllRoutines() { Component::StopAllRoutines(); }

void RoutineRunner::StopRoutine(const engine::RoutineHandle& handle) { Component::StopRoutine(handle); }

} // namespace CodeBase::Infrastructure
