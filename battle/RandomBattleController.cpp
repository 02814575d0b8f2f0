/*
 * Sets up a battle whose enemy bath is derived from the player's. Init completes the base set-up
 * before handing this controller to the top view, if there is one. The enemy data step rolls the
 * modifiers and passes the outcome to the enemy generator.
 */
#include "battle/RandomBattleController.h"

#include <algorithm>

#include "battle/EnemyGenerator.h"
#include "battle/IBattleViewController.h"
#include "battle/WeightsRandomBathSettings.h"
#include "core/BathData.h"
#include "core/IDataService.h"
#include "engine/assets/Settings.h"

namespace App::Battle {

void RandomBattleController::Init(CodeBase::Infrastructure::IGameFactory& factory, engine::SignalBus& signalBus,
                                  CodeBase::Infrastructure::CounterUtility& counterUtility,
                                  CodeBase::Infrastructure::IDataService& dataService,
                                  engine::DiContainer& diContainer) {
    BattleController::Init(factory, signalBus, counterUtility, dataService, diContainer);
    if (battleViewController) battleViewController->BattleController(this);
}

engine::Task<void> RandomBattleController::SetupBattle(BattleStateInfoHandler& infoHandler,
                                                       engine::SignalBus& signalBus) {
    return SetupFight(infoHandler, signalBus);
}

int RandomBattleController::EnemyBathType(int playerBathType, int mod) {
    // Kind 9 with modifier 3 gives 12, which becomes 10; kind 2 with modifier -4 gives -2, which
    // becomes 1.
    return std::clamp(playerBathType + mod, 1, 10);
}

void RandomBattleController::SetEnemyBathData() {
    // The controller loads the weights asset from the resources itself, by its name.
    const auto& weights = engine::Settings::Load<SetupsScript::WeightsRandomBathSettings>();
    const auto modificator = weights.GetModificator(*_counterUtility);
    const auto bath = _dataService->GetBathData();
    // Both modifiers come from the same roll. The kind is passed already shifted and clamped,
    // while the level goes in unshifted with its modifier beside it.
    EnemyGenerator::SetBathType(*_dataService,
                                EnemyBathType(static_cast<int>(bath->VorrelBathType), modificator.BathTypeMod));
    EnemyGenerator::SetBathLevel(*_dataService, bath->Level, modificator.LevelMod);
}

} // namespace App::Battle
