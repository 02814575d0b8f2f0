#pragma once
#include "battle/IBattleController.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace App::Battle {

class VorrelController;

// What the battle controllers share: the services given by Init, the shared battle record and the
// two fighters. The battle's rule, card hands, fight controller and state machine join it with the
// battle's own round cycle.
class BattleController : public IBattleController {
public:
    void Init(CodeBase::Infrastructure::IGameFactory& gameFactory, engine::SignalBus& signalBus,
              CodeBase::Infrastructure::CounterUtility& counterUtility,
              CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& diContainer) override;
    // Keeps the shared battle record; complete at once.
    engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) override;

    VorrelController* PlayerController() const;
    VorrelController* EnemyController() const;

protected:
    // The fight of the random and boss battles: the enemy's bath, both fighters, then the common set-up.
    engine::Task<void> SetupFight(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus);
    // Stores the next enemy's bath kind and level, which the factory reads; the base stores nothing.
    virtual void SetEnemyBathData() {}
    virtual engine::Task<void> InitializePlayers();
    // The player's fighter "[Player]" first; the enemy's "[Enemy]" only once the player's is made.
    virtual engine::Task<void> CreatePlayers(engine::Vector3 playerPosition, engine::Vector3 enemyPosition);

    engine::Ref<VorrelController> playerController;
    engine::Ref<VorrelController> enemyController;
    CodeBase::Infrastructure::IGameFactory* gameFactory = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    BattleStateInfoHandler* _infoHandler = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    engine::DiContainer* _diContainer = nullptr;
};

} // namespace App::Battle
