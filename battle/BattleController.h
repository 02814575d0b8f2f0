#pragma once
#include <memory>

#include "battle/IBattleController.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace CodeBase::Infrastructure {
class IRoutineRunner;
}

namespace App::Battle {

class BattleStateMachine;
class FightingController;
class IBattleViewController;
class ICardsHandler;
class VorrelController;

// What the battle controllers share. The random and boss battles set up in this order: their rule,
// the enemy's bath (stored before the fighters exist, since the factory reads it), the player's
// fighter "[Player]" and only then the enemy's "[Enemy]" at the scene's zero points, both swimming
// in; the card hands, the shared record, the fight controller and the state machine; then the first
// state. From then on every completed state makes it enter the next one its rule gives, until the
// battle has ended.
class BattleController : public IBattleController {
public:
    BattleController();
    ~BattleController() override;

    void Init(CodeBase::Infrastructure::IGameFactory& gameFactory, engine::SignalBus& signalBus,
              CodeBase::Infrastructure::CounterUtility& counterUtility,
              CodeBase::Infrastructure::IDataService& dataService, engine::DiContainer& diContainer) override;
    void InitializeCards() override;
    // The common part: hands, record, fight controller, state machine (the fighters must exist).
    engine::Task<void> SetupBattle(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus) override;
    IBattleRule* BattleRule() const override { return battleRule.get(); }

    VorrelController* PlayerController() const;
    VorrelController* EnemyController() const;
    BattleStateMachine* StateMachine() const { return battleStateMachine.get(); }

protected:
    // The random and boss battles: rule, enemy bath, fighters, the common part, the first state.
    engine::Task<void> SetupFight(BattleStateInfoHandler& infoHandler, engine::SignalBus& signalBus);
    // Stores the next enemy's bath kind and level, which the factory reads; the base stores nothing.
    virtual void SetEnemyBathData() {}
    virtual engine::Task<void> InitializePlayers();
    // The player's fighter first; the enemy's only once the player's is made.
    virtual engine::Task<void> CreatePlayers(engine::Vector3 playerPosition, engine::Vector3 enemyPosition);

    IBattleViewController* battleViewController = nullptr;
    engine::Ref<VorrelController> playerController;
    engine::Ref<VorrelController> enemyController;
    CodeBase::Infrastructure::IRoutineRunner* routineRunner = nullptr;
    ICardsHandler* _abstractPlayerCardsHandler = nullptr;
    ICardsHandler* _abstractEnemyCardsHandler = nullptr;
    CodeBase::Infrastructure::IGameFactory* gameFactory = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    std::unique_ptr<IBattleRule> battleRule;
    BattleStateInfoHandler* _infoHandler = nullptr;
    std::unique_ptr<BattleStateMachine> battleStateMachine;
    std::unique_ptr<FightingController> _controller;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    engine::DiContainer* _diContainer = nullptr;

private:
    void NextState();
};

} // namespace App::Battle
