#pragma once
#include "battle/BattleController.h"

namespace App::Battle {

// A battle against the current boss (BOSS_1 while none is stored), whose bath level is the boss's
// own.
class BossBattleController final : public BattleController {
public:
    engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) override;

protected:
    void SetEnemyBathData() override;
};

} // namespace App::Battle
