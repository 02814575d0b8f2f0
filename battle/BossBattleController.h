#pragma once
#include "battle/BattleController.h"

namespace App::Battle {

// A battle against the current boss: both fighters, then the common set-up.
class BossBattleController final : public BattleController {
public:
    engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) override;

protected:
    void SetEnemyBathData() override;
};

} // namespace App::Battle
