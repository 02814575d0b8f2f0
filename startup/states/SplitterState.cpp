/*
 * Drops the fight-completion listeners and then passes control straight on to another state,
 * chosen by the active scene's name. It has to be entered after the load, when the new scene is
 * already the active one.
 */
#include "startup/states/SplitterState.h"

#include "battle/CustomEventManager.h"
#include "engine/SceneManager.h"
#include "foundation/states/GameStateMachine.h"
#include "startup/states/BattleGameState.h"
#include "startup/states/GameLoopState.h"

namespace CodeBase::Infrastructure::States {

void SplitterState::Construct(GameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }

// The listeners go first, because the state entered below may add its own, which a later removal
// would wipe out.
void SplitterState::Enter() {
    // No handler of the last battle survives into the next scene.
    App::Battle::CustomEventManager::CompleteFightState().RemoveAllListeners();
    if (engine::SceneManager::Get().ActiveScene().Name() == BattleScene) _gameStateMachine->Enter<BattleGameState>();
    else _gameStateMachine->Enter<GameLoopState>();
}

} // namespace CodeBase::Infrastructure::States
