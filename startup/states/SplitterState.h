#pragma once
#include "foundation/states/IState.h"

namespace CodeBase::Infrastructure {
class GameStateMachine;
}

namespace CodeBase::Infrastructure::States {

// Chooses the state of the scene just loaded: the battle's in "BattleScene", else the garage's.
class SplitterState : public IState {
public:
    static constexpr const char* BattleScene = "BattleScene";

    void Construct(GameStateMachine& gameStateMachine);
    void Enter() override;
    void Exit() override {}

private:
    GameStateMachine* _gameStateMachine = nullptr;
};

} // namespace CodeBase::Infrastructure::States
