#pragma once
#include "engine/Task.h"

namespace engine {
class DiContainer;
class SignalBus;
} // namespace engine
namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameFactory;
} // namespace CodeBase::Infrastructure

namespace App::Battle {

class BattleStateInfoHandler;

// Sets up and drives one battle. The battle game state makes it, calls Init, then awaits SetupBattle;
// both arguments of SetupBattle, like those of Init, outlive the controller.
class IBattleController {
public:
    virtual ~IBattleController() = default;

    // Keeps the services for the battle.
    virtual void Init(CodeBase::Infrastructure::IGameFactory& gameFactory, engine::SignalBus& signalBus,
                      CodeBase::Infrastructure::CounterUtility& counterUtility,
                      CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& diContainer) = 0;
    // Complete once the battle is set up; faulted with the first error of the set-up.
    virtual engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) = 0;
};

} // namespace App::Battle
