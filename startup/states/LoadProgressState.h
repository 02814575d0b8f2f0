#pragma once
#include "foundation/states/IState.h"

namespace CodeBase::Infrastructure {
class GameStateMachine;
class IDataService;
} // namespace CodeBase::Infrastructure

namespace CodeBase::Infrastructure::States {

// Loads the scene of the current tutorial step. Registered with the machine; no flow enters it.
class LoadProgressState : public IState {
public:
    void Construct(GameStateMachine& gameStateMachine, IDataService& dataService);
    void Enter() override;
    void Exit() override {}

private:
    GameStateMachine* _gameStateMachine = nullptr;
    IDataService* _dataService = nullptr;
};

} // namespace CodeBase::Infrastructure::States
