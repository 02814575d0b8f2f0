#pragma once
#include "foundation/states/StateMachine.h"

namespace engine {
class DiContainer;
class Transform;
} // namespace engine
namespace Library::Data {
class DataHelper;
}
namespace App::Ads {
class AdsHelper;
}
namespace App::Tutorial {
class TutorialController;
}

namespace CodeBase::Infrastructure {

class LoadingCurtain;
class SceneLoader;

// The game's one top-level state machine: the only road between the garage and the battle.
// Screens that change scenes enter LoadLevelState through it; the start-up composition makes it
// with its six states (startup/states/GameStateMachine.cpp).
// Holds its six states for the life of the game.
class GameStateMachine : public States::StateMachine<States::IExitableState> {
public:
    GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& curtain, Library::Data::DataHelper& dataHelper,
                     App::Ads::AdsHelper& adsHelper, engine::DiContainer& diContainer, engine::Transform* gdprParent,
                     App::Tutorial::TutorialController& tutorialController);

    // Lets the container call every state's Construct; once, before the first entry.
    void InjectStates();

private:
    engine::DiContainer& _diContainer;
    std::vector<std::function<void()>> _injectors; // one per state, in table order
};

} // namespace CodeBase::Infrastructure
