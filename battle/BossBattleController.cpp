#include "battle/BossBattleController.h"

namespace App::Battle {

engine::Task<void> BossBattleController::SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) {
    return SetupFight(infoHandler, signalBus);
}

} // namespace App::Battle
