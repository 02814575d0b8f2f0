/*
 * Builds the game's states and gives them their dependencies in two phases. The constructor
 * registers each state with what it needs at once, such as the scene loader or the curtain, and
 * queues one injection for it. InjectStates later runs that queue through the container, so it
 * must come before a state that uses its injected pointers is entered.
 */
#include "foundation/states/GameStateMachine.h"

#include "core/IAchievementObserver.h"
#include "core/IDataService.h"
#include "core/IGameFactory.h"
#include "core/IGameInfoService.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"
#include "foundation/CounterUtility.h"
#include "foundation/scenes/LoadingCurtain.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/states/LoadLevelState.h"
#include "progression/TaskSetup.h"
#include "services/analytics/IAnalytics.h"
#include "services/zelto/IZeltoService.h"
#include "startup/states/BattleGameState.h"
#include "startup/states/BootstrapState.h"
#include "startup/states/GameLoopState.h"
#include "startup/states/LoadProgressState.h"
#include "startup/states/SplitterState.h"

namespace CodeBase::Infrastructure {

using namespace States;

GameStateMachine::GameStateMachine(SceneLoader& sceneLoader, LoadingCurtain& curtain,
                                   Library::Data::DataHelper& dataHelper, App::Ads::AdsHelper& adsHelper,
                                   engine::DiContainer& diContainer, engine::Transform* gdprParent,
                                   App::Tutorial::TutorialController& tutorialController)
    : _diContainer(diContainer) {
    // The generic parameter lets one helper take a unique_ptr to whichever state type is passed.
    auto add = [this](auto state) {
        auto& added = AddState(std::move(state));
        // The capture binds to the object AddState returned, not to the local name, so it outlives
        // this call. That object must stay in place until InjectStates has run.
        _injectors.push_back([this, &added] { _diContainer.Inject(added); });
    };
    add(std::make_unique<BootstrapState>(sceneLoader, dataHelper, adsHelper, gdprParent, tutorialController));
    add(std::make_unique<LoadLevelState>(sceneLoader, curtain));
    add(std::make_unique<LoadProgressState>());
    add(std::make_unique<GameLoopState>());
    add(std::make_unique<SplitterState>());
    add(std::make_unique<BattleGameState>(curtain));
}

// Injects in the order of registration. The queue is not emptied, so a second call would inject
// every state again.
void GameStateMachine::InjectStates() {
    for (auto& inject : _injectors) inject();
}

} // namespace CodeBase::Infrastructure
