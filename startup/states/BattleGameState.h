#pragma once
#include <memory>

#include "engine/Task.h"
#include "engine/container/InjectedServices.h"
#include "foundation/states/IState.h"

namespace engine {
class DiContainer;
class SignalBus;
} // namespace engine
namespace App::Battle {
class BattleStateInfoHandler;
class IBattleController;
} // namespace App::Battle

namespace CodeBase::Infrastructure {
class CounterUtility;
class GameStateMachine;
class IDataService;
class IGameFactory;
class IGameInfoService;
class LoadingCurtain;
} // namespace CodeBase::Infrastructure

namespace CodeBase::Infrastructure::States {

// The battle scene's state: sets the battle up (random or boss) and, once it stands, hides the
// curtain and shows the tutorial. A set-up that fails is logged and the player goes back to "Main".
class BattleGameState : public IState {
public:
    explicit BattleGameState(LoadingCurtain& curtain);
    ~BattleGameState() override;
    void Construct(IGameInfoService& gameInfoService, IGameFactory& gameFactory, engine::SignalBus& signalBus,
                   CounterUtility& counterUtility, IDataService& dataService, engine::DiContainer& diContainer,
                   GameStateMachine& gameStateMachine);

    void Enter() override;
    void Exit() override;

private:
    engine::Task<void> SetupBattle();

    LoadingCurtain& _curtain;
    struct Services {
        IGameInfoService& gameInfoService;
        IGameFactory& gameFactory;
        engine::SignalBus& signalBus;
        CounterUtility& counterUtility;
        IDataService& dataService;
        engine::DiContainer& diContainer;
        GameStateMachine& gameStateMachine;
    };
    engine::InjectedServices<Services> _services;
    std::unique_ptr<App::Battle::IBattleController> _battleController;
    std::unique_ptr<App::Battle::BattleStateInfoHandler> _infoHandler;
};

} // namespace CodeBase::Infrastructure::States
