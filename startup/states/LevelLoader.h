/*
 * Lets callers ask for a scene through ILevelLoader without dealing with the state machine, which
 * is held as a plain pointer and not owned.
 */
#pragma once
#include "core/ILevelLoader.h"

namespace CodeBase::Infrastructure {

class GameStateMachine;

// Enters LoadLevelState with the scene's name.
class LevelLoader final : public ILevelLoader {
public:
    void Construct(GameStateMachine& gameStateMachine) { _gameStateMachine = &gameStateMachine; }
    void LoadLevel(const std::string& sceneName) override;

private:
    GameStateMachine* _gameStateMachine = nullptr;
};

} // namespace CodeBase::Infrastructure
