#pragma once
#include "engine/Routine.h"

namespace CodeBase::Infrastructure {

// Lets plain objects run routines that wait across frames. Each runner runs them on its own scene
// object, so a routine ends when that object is deactivated or destroyed.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopAllRoutines() = 0;
    virtual void StopRoutine(const engine::RoutineHandle& handle) = 0;
};

} // namespace CodeBase::Infrastructure
