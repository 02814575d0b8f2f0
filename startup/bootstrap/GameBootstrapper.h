#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "foundation/runtime/IRoutineRunner.h"

namespace engine {
class DiContainer;
class SignalBus;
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

class GameStateMachine;
class LoadingCurtain;
class SceneLoader;

// The persistent object that starts the game: at creation it builds the curtain, the scene loader
// and the game state machine; when its scene starts it injects the states and enters the first.
// It runs the scene loader's routines, which survive the scene changes they cause.
class GameBootstrapper : public engine::Component, public engine::Injectable<GameBootstrapper>, public IRoutineRunner {
public:
    // Editor fields, set by the template.
    std::string CurtainTemplate;
    Library::Data::DataHelper* DataHelper = nullptr;
    App::Tutorial::TutorialController* Controller = nullptr;
    App::Ads::AdsHelper* AdsHelper = nullptr;
    engine::Transform* gdprParent = nullptr;

    GameBootstrapper();
    ~GameBootstrapper() override;

    void Construct(engine::SignalBus& signalBus, engine::DiContainer& diContainer);
    GameStateMachine& StateMachine() const { return *_stateMachine; }

    engine::RoutineHandle StartRoutine(engine::Routine routine) override;
    void StopAllRoutines() override;
    void StopRoutine(const engine::RoutineHandle& handle) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::SignalBus* _signalBus = nullptr;
    engine::DiContainer* _diContainer = nullptr;
    std::unique_ptr<SceneLoader> _sceneLoader;
    std::unique_ptr<GameStateMachine> _stateMachine;
};

} // namespace CodeBase::Infrastructure
