#pragma once
#include <string>

#include "foundation/states/IState.h"

namespace CodeBase::Infrastructure {
class GameStateMachine;
class IGameFactory;
class LoadingCurtain;
class SceneLoader;
} // namespace CodeBase::Infrastructure

namespace CodeBase::Infrastructure::States {

// Every scene change: the curtain fades in, the last battle's fighters go, the scene loads, and
// 0.3 s after loading the splitter takes over. A scene that cannot be loaded is logged by the
// loader and the player is taken to "Main" instead of staying behind the curtain.
class LoadLevelState : public IPayloadedState<std::string> {
public:
    static constexpr const char* InitialPointTag = "InitialPoint";
    static constexpr const char* FALLBACK_SCENE = "Main";

    LoadLevelState(SceneLoader& sceneLoader, LoadingCurtain& curtain);
    void Construct(GameStateMachine& gameStateMachine, IGameFactory& gameFactory);

    void Enter(std::string sceneName) override;
    void Exit() override {}

private:
    void OnCurtainShowed();
    void OnLoaded();
    void OnLoadFailed();

    SceneLoader& _sceneLoader;
    LoadingCurtain& _curtain;
    GameStateMachine* _gameStateMachine = nullptr;
    IGameFactory* _gameFactory = nullptr;
    std::string _sceneName;
};

} // namespace CodeBase::Infrastructure::States
