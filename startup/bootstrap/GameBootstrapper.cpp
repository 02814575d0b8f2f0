/*
 * Turns the injected container and the template's fields into a running state machine, in a fixed
 * order. Construct must come first, because Awake builds the curtain through the container it
 * stores. Awake makes the machine that Start and StateMachine() dereference, so neither may run
 * before it.
 */
#include "startup/bootstrap/GameBootstrapper.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/container/DiContainer.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/states/GameStateMachine.h"
#include "startup/states/BootstrapState.h"

namespace CodeBase::Infrastructure {

// Defined here, where SceneLoader and GameStateMachine are complete types: the header only
// forward-declares them, and the unique_ptr members need the full types to delete them.
GameBootstrapper::GameBootstrapper() = default;
GameBootstrapper::~GameBootstrapper() = default;

void GameBootstrapper::Construct(engine::SignalBus& signalBus, engine::DiContainer& diContainer) {
    _signalBus = &signalBus;
    _diContainer = &diContainer;
}

void GameBootstrapper::Awake() {
    engine::Log::Info("FATAL ERROR : GameBootstapper 'Awake'");
    auto* curtain = _diContainer->Instantiate<LoadingCurtain>(CurtainTemplate);
    engine::Log::Info("FATAL ERROR : GameBootstapper 'LoadingCurtain created'");
    _sceneLoader = std::make_unique<SceneLoader>(*this, engine::SceneManager::Get());
    // Three editor fields are dereferenced here, so they must be set before Awake runs; gdprParent
    // is passed on as a pointer.
    _stateMachine = std::make_unique<GameStateMachine>(*_sceneLoader, *curtain, *DataHelper, *AdsHelper, *_diContainer,
                                                       gdprParent, *Controller);
    engine::Log::Info("FATAL ERROR : GameBootstapper 'StateMachine created'");
}

void GameBootstrapper::Start() {
    engine::Log::Info("FATAL ERROR : GameBootstapper 'Start'");
    // BootstrapState::Enter uses services that its Construct stores, so injection has to precede
    // entering.
    _stateMachine->InjectStates();
    engine::Log::Info("FATAL ERROR : GameBootstapper 'InjectStates'");
    _stateMachine->Enter<States::BootstrapState>();
    engine::Log::Info("FATAL ERROR : GameBootstapper 'Enter bootstrap state'");
    engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
}

// The explicit Component:: is needed: an unqualified call would find this override and recurse
// without end.
engine::RoutineHandle GameBootstrapper::StartRoutine(engine::Routine routine) {
    return Component::StartRoutine(std::move(routine));
}

void GameBootstrapper::StopAllRoutines() { Component::StopAllRoutines(); }

void GameBootstrapper::StopRoutine(const engine::RoutineHandle& handle) { Component::StopRoutine(handle); }

} // namespace CodeBase::Infrastructure
