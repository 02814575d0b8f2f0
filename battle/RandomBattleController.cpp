#include "battle/RandomBattleController.h"

namespace App::Battle {

engine::Task<void> RandomBattleController::SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) {
    return SetupFight(infoHandler, signalBus);
}

} // namespace App::Battle
