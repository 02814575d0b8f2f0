#pragma once
#include "battle/BattleController.h"

namespace App::Battle {

// A battle against a generated enemy: both fighters, then the common set-up.
class RandomBattleController final : public BattleController {
public:
    engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) override;

protected:
    void SetEnemyBathData() override;
};

} // namespace App::Battle
