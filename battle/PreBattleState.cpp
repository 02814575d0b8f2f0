/*
 * Chains two delayed calls: Enter schedules the booster step, and that step schedules completion.
 * Both waits use the delay that Enter stored, and the booster step raises a flag that makes later
 * entries choose zero. Construct must come before Enter, because the booster step uses both
 * services.
 */
#include "battle/PreBattleState.h"

#include "battle/CustomEventManager.h"
#include "battle/IBattleViewController.h"
#include "core/DataCollections.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/TweenManager.h"

namespace App::Battle {

PreBattleState::PreBattleState(BattleStateMachine& machine, IBattleViewController& view, IVorrelController&,
                               IVorrelController&, BattleStateInfoHandler&)
    : BattleState(machine, view) {}

void PreBattleState::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService) {
    _signalBus = &signalBus;
    _dataService = &dataService;
}

void PreBattleState::Enter() {
    battleViewController.ChangeReadyButtonState(false);
    CustomEventManager::InvokeActivateCardsEvent(false);
    _delay = _boostersIsDone ? 0.0f : 1.5f;
    After(_delay, &PreBattleState::CheckBoosters);
}

void PreBattleState::CheckBoosters() {
    if (auto boosters = _dataService->GetBoosterCollectionData()) {
        for (auto& booster : boosters->BoosterCollection) {
            _signalBus->Fire(Signals::ActivateBoosterSignal{booster->BoosterType, !booster->isChosen});
            booster->isChosen = false;
        }
        // Stored too: a battle after a restart, or one started again from the results, must not
        // find the booster still chosen when its stock was already spent.
        _dataService->UpdateBoosterCollectionData();
    }
    _boostersIsDone = true;
    // _delay still holds the value Enter picked, so raising the flag just above does not shorten
    // this second wait.
    After(_delay, &PreBattleState::OnComplete);
}

void PreBattleState::After(float delay, void (PreBattleState::*action)()) {
    // The callback holds only a weak pointer to _alive, which dies with the state, so a late call
    // finds it expired and does nothing.
    engine::DelayedCall(delay, [alive = std::weak_ptr<PreBattleState*>(_alive), action] {
        if (auto state = alive.lock()) ((**state).*action)();
    });
}

} // namespace App::Battle
