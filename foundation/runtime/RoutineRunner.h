#pragma once
#include "engine/Component.h"
#include "foundation/runtime/IRoutineRunner.h"

namespace CodeBase::Infrastructure {

// The plain routine runner placed in a scene (the battle's state machine, fighters and fighting run on it).
class RoutineRunner : public engine::Component, public IRoutineRunner {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopAllRoutines() override;
    void StopRoutine(const engine::RoutineHandle& handle) override;
};

} // namespace CodeBase::Infrastructure
