/*
 * Loads a scene behind the curtain in steps driven by callbacks. Enter keeps the name and shows
 * the curtain, the curtain's signal starts the load, and the loader's answer either moves on to
 * SplitterState or retries with the fallback scene. The name lives in a field because the load
 * starts in a later callback, which gets no argument.
 */
#include "foundation/states/LoadLevelState.h"

#include "core/IGameFactory.h"
#include "foundation/runtime/Action.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/states/GameStateMachine.h"
#include "startup/states/SplitterState.h"

namespace CodeBase::Infrastructure::States {

LoadLevelState::LoadLevelState(SceneLoader& sceneLoader, LoadingCurtain& curtain)
    : _sceneLoader(sceneLoader), _curtain(curtain) {}

void LoadLevelState::Construct(GameStateMachine& gameStateMachine, IGameFactory& gameFactory) {
    _gameStateMachine = &gameStateMachine;
    _gameFactory = &gameFactory;
}

void LoadLevelState::Enter(std::string sceneName) {
    _sceneName = std::move(sceneName);
    // Subscribed before Show, so that the signal is not missed even if the curtain reports at
    // once.
    _curtain.SubscribeCurtainShowListener(Action::Of<&LoadLevelState::OnCurtainShowed>(*this));
    _curtain.Show();
}

void LoadLevelState::OnCurtainShowed() {
    // Removed first, so that each entry loads exactly one scene.
    _curtain.UnsubscribeCurtainShowListener(Action::Of<&LoadLevelState::OnCurtainShowed>(*this));
    _gameFactory->Cleanup();
    _sceneLoader.Load(_sceneName, Action::Of<&LoadLevelState::OnLoaded>(*this),
                      Action::Of<&LoadLevelState::OnLoadFailed>(*this));
}

void LoadLevelState::OnLoaded() { _gameStateMachine->Enter<SplitterState>(); }

void LoadLevelState::OnLoadFailed() {
    // Without this check a fallback scene that fails to load would re-enter this state again and
    // again.
    if (_sceneName == FALLBACK_SCENE) return; // nowhere further to go; the loader has logged it
    _gameStateMachine->Enter<LoadLevelState, std::string>(FALLBACK_SCENE);
}

} // namespace CodeBase::Infrastructure::States
