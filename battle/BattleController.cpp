#include "battle/BattleController.h"

#include <stdexcept>

#include "battle/VorrelController.h"
#include "core/IGameFactory.h"

namespace App::Battle {

void BattleController::Init(CodeBase::Infrastructure::IGameFactory& factory, engine::SignalBus& signalBus,
                            CodeBase::Infrastructure::CounterUtility& counterUtility,
                            CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& diContainer) {
    gameFactory = &factory;
    _signalBus = &signalBus;
    _counterUtility = &counterUtility;
    _dataService = &dataService;
    _diContainer = &diContainer;
}

engine::Task<void> BattleController::SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus&) {
    _infoHandler = &infoHandler;
    co_return;
}

VorrelController* BattleController::PlayerController() const { return playerController.Get(); }

VorrelController* BattleController::EnemyController() const { return enemyController.Get(); }

engine::Task<void> BattleController::SetupFight(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) {
    if (!gameFactory) throw std::logic_error("the battle controller is set up before Init");
    SetEnemyBathData();
    co_await InitializePlayers();
    co_await BattleController::SetupBattle(infoHandler, signalBus);
}

engine::Task<void> BattleController::InitializePlayers() {
    // Both fighters start at the scene's origin until the battle scene's points place them.
    co_await CreatePlayers({}, {});
}

engine::Task<void> BattleController::CreatePlayers(engine::Vector3 playerPosition, engine::Vector3 enemyPosition) {
    playerController = co_await gameFactory->CreateVorrel(this, playerPosition, "[Player]", true);
    enemyController = co_await gameFactory->CreateVorrel(this, enemyPosition, "[Enemy]", false);
}

} // namespace App::Battle
