#pragma once
#include <cstdint>

#include "battle/BattleEvent.h"
#include "battle/BattleState.h"
#include "foundation/states/StateMachine.h"

namespace engine {
class DiContainer;
}
namespace CodeBase::Infrastructure {
class IRoutineRunner;
}

namespace App::Battle {

class BattleStateInfoHandler;
class FightingController;
class IBattleController;
class ICardsHandler;
class IVorrelController;

// The battle's machine: one pre-battle, one preparing and one fighting state for the whole battle.
// Whenever the active state completes it raises FinishState, and the controller enters the next
// state its rule gives. A state that completes while it is not active reaches nobody.
class BattleStateMachine : public CodeBase::Infrastructure::States::StateMachine<IBattleState> {
public:
    // The hands may be null (a scene without card hands).
    BattleStateMachine(IBattleController& battleController, CodeBase::Infrastructure::IRoutineRunner& routineRunner,
                       IVorrelController& player, IVorrelController& enemy, IBattleViewController& view,
                       ICardsHandler* playerCards, ICardsHandler* enemyCards, BattleStateInfoHandler& infoHandler,
                       FightingController& controller, engine::DiContainer& diContainer);

    // The container gives every state its services.
    void InjectDependencies();
    // Exits the active state, makes the state of the type active and listens for its Complete.
    CodeBase::Infrastructure::States::IState* ChangeState(const std::type_info& type) override;

    BattleEvent<> FinishState;

private:
    void OnFinishState();

    CodeBase::Infrastructure::IRoutineRunner& _routineRunner;
    IBattleController& _battleController;
    BattleStateInfoHandler& _infoHandler;
    FightingController& _controller;
    engine::DiContainer& _diContainer;
    uint64_t _activeSubscription = 0;
};

} // namespace App::Battle
