/*
 * Builds the battle's states up front and turns the completion of the active one into FinishState.
 * ChangeState subscribes to the state it has just made active; when that state completes,
 * OnFinishState drops the subscription and then tells its own listeners, who may enter the next
 * state.
 */
#include "battle/BattleStateMachine.h"

#include "battle/FightingState.h"
#include "battle/PlayerPreparingState.h"
#include "battle/PreBattleState.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "engine/container/DiContainer.h"
#include "foundation/CounterUtility.h"

namespace App::Battle {

BattleStateMachine::BattleStateMachine(IBattleController& battleController,
                                       CodeBase::Infrastructure::IRoutineRunner& routineRunner,
                                       IVorrelController& player, IVorrelController& enemy, IBattleViewController& view,
                                       ICardsHandler* playerCards, ICardsHandler* enemyCards,
                                       BattleStateInfoHandler& infoHandler, FightingController& controller,
                                       engine::DiContainer& diContainer)
    : _routineRunner(routineRunner), _battleController(battleController), _infoHandler(infoHandler),
      _controller(controller), _diContainer(diContainer) {
    // The states receive *this while the machine is still under construction, so their
    // constructors should only store the reference.
    AddState(std::make_unique<PreBattleState>(*this, view, enemy, player, infoHandler));
    AddState(std::make_unique<PlayerPreparingState>(*this, view, enemy, battleController, player, playerCards,
                                                    enemyCards, infoHandler, routineRunner));
    AddState(std::make_unique<FightingState>(*this, view, routineRunner, player, enemy, infoHandler, controller));
}

void BattleStateMachine::InjectDependencies() {
    _diContainer.Inject(*GetState<PreBattleState>());
    _diContainer.Inject(*GetState<PlayerPreparingState>());
    _diContainer.Inject(*GetState<FightingState>());
}

CodeBase::Infrastructure::States::IState* BattleStateMachine::ChangeState(const std::type_info& type) {
    auto* state = StateMachine::ChangeState(type);
    // The base call has already replaced activeState, so this listens to the new state.
    _activeSubscription = activeState->SubscribeComplete([this] { OnFinishState(); });
    return state;
}

void BattleStateMachine::OnFinishState() {
    // Unsubscribing comes first because a FinishState listener may call ChangeState, which
    // replaces both activeState and the stored number; a later removal would then cut off the new
    // state. This runs inside Complete's own Invoke, so BattleEvent must let a listener remove
    // itself during the call.
    activeState->UnsubscribeComplete(_activeSubscription);
    FinishState.Invoke();
}

} // namespace App::Battle
