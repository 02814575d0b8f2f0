/*
 * Sets up a boss fight through the shared fight setup and stores the current boss as the enemy's
 * bath kind.
 */
#include "battle/BossBattleController.h"

#include "battle/EnemyGenerator.h"
#include "core/BathData.h"
#include "core/IDataService.h"

namespace App::Battle {

engine::Task<void> BossBattleController::SetupBattle(BattleStateInfoHandler& infoHandler,
                                                     engine::SignalBus& signalBus) {
    return SetupFight(infoHandler, signalBus);
}

void BossBattleController::SetEnemyBathData() {
    // The boss's enum value is stored as a 64-bit number.
    _dataService->SetLong(EnemyGenerator::ENEMY_BATH, static_cast<int64_t>(_dataService->GetCurrentBoss()));
    EnemyGenerator::SetBathLevel(*_dataService, 0, 0);
}

} // namespace App::Battle
