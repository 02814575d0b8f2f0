/*
 * Turns a request for a scene by name into a state change. A call before Construct throws
 * std::logic_error instead of dereferencing a null machine.
 */
#include "startup/states/LevelLoader.h"

#include <stdexcept>

#include "startup/states/GameStateMachine.h"
#include "startup/states/LoadLevelState.h"

namespace CodeBase::Infrastructure {

void LevelLoader::LoadLevel(const std::string& sceneName) {
    if (!_gameStateMachine) throw std::logic_error("LevelLoader used before the container constructed it");
    _gameStateMachine->Enter<States::LoadLevelState, std::string>(sceneName);
}

} // namespace CodeBase::Infrastructure
