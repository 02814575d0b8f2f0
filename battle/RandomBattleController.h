#pragma once
#include "battle/BattleController.h"

namespace App::Battle {

// A battle against a generated enemy: its bath kind and level are the player's shifted by
// modifiers rolled for the player's won battles (kind clamped to 1..10, level to 1..9).
class RandomBattleController final : public BattleController {
public:
    // The base, then registers itself as the top view's battle controller.
    void Init(CodeBase::Infrastructure::IGameFactory& gameFactory, engine::SignalBus& signalBus,
              CodeBase::Infrastructure::CounterUtility& counterUtility,
              CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& diContainer) override;
    engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) override;
    // The player's bath kind shifted by the modifier, clamped to BATH_TYPE_1..BATH_TYPE_10.
    static int EnemyBathType(int playerBathType, int mod);

protected:
    void SetEnemyBathData() override;
};

} // namespace App::Battle
