/*
 * Maps the stored tutorial step to a scene name and enters LoadLevelState with it. Control
 * therefore moves on within Enter itself, and both pointers must have been set by Construct before
 * that.
 */
#include "startup/states/LoadProgressState.h"

#include "core/IDataService.h"
#include "foundation/states/FirstScene.h"
#include "foundation/states/GameStateMachine.h"
#include "foundation/states/LoadLevelState.h"

namespace CodeBase::Infrastructure::States {

void LoadProgressState::Construct(GameStateMachine& gameStateMachine, IDataService& dataService) {
    _gameStateMachine = &gameStateMachine;
    _dataService = &dataService;
}

void LoadProgressState::Enter() {
    _gameStateMachine->Enter<LoadLevelState, std::string>(SceneOfTutorialStep(_dataService->GetTutorialCurrentStep()));
}

} // namespace CodeBase::Infrastructure::States
