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
class IBattleRule;

// Sets up and drives one battle. The battle game state makes it, calls Init, then awaits SetupBattle;
// both arguments of SetupBattle, like those of Init, outlive the controller.
class IBattleController {
public:
    virtual ~IBattleController() = default;

    // Keeps the services for the battle and finds the scene's routine runner and top view.
    virtual void Init(CodeBase::Infrastructure::IGameFactory& gameFactory, engine::SignalBus& signalBus,
                      CodeBase::Infrastructure::CounterUtility& counterUtility,
                      CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& diContainer) = 0;
    // Finds both card hands in the scene and sets them up for their sides.
    virtual void InitializeCards() = 0;
    // Complete once the battle runs (its first state entered); faulted with the first error of the
    // set-up (an asset, a fighter or a battle point that is missing).
    virtual engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) = 0;
    virtual IBattleRule* BattleRule() const = 0;
};

} // namespace App::Battle
