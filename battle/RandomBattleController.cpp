#include "battle/RandomBattleController.h"

#include <algorithm>

#include "battle/WeightsRandomBathSettings.h"
#include "engine/assets/Settings.h"
#include "battle/EnemyGenerator.h"
#include "core/BathData.h"
#include "core/IDataService.h"

namespace App::Battle {

engine::Task<void> RandomBattleController::SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) {
    return SetupFight(infoHandler, signalBus);
}

void RandomBattleController::SetEnemyBathData() {
    // The controller loads the weights asset from the resources itself, by its name.
    const auto& weights = engine::Settings::Load<SetupsScript::WeightsRandomBathSettings>();
    const auto modificator = weights.GetModificator(*_counterUtility);
    const auto bath = _dataService->GetBathData();
    const int type = std::clamp(static_cast<int>(bath->VorrelBathType) + modificator.BathTypeMod, 1, 10);
    EnemyGenerator::SetBathType(*_dataService, type);
    EnemyGenerator::SetBathLevel(*_dataService, bath->Level, modificator.LevelMod);
}

} // namespace App::Battle
