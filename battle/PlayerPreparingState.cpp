/*
 * Runs the part of a round in which the player equips weapons, driven by signals. Construct must
 * come before Enter, since it stores the data service and makes the remover and the tutorial
 * helper that Enter uses. The equipped signal lets the enemy play and the player draw, and the
 * go-to-fight signal completes the state. The clear signal drops just those two subscriptions; the
 * other two stay until the destructor.
 */
#include "battle/PlayerPreparingState.h"

#include "battle/BattleTutorialHelper.h"
#include "battle/CustomEventManager.h"
#include "battle/IBattleViewController.h"
#include "battle/ICardsHandler.h"
#include "battle/IVorrelController.h"
#include "battle/VorrelInfo.h"
#include "battle/WeaponEquipingHandler.h"
#include "battle/WeaponRemover.h"
#include "core/IDataService.h"
#include "core/Signals.h"

namespace App::Battle {

using Tutorial::TutorialStepType;

PlayerPreparingState::PlayerPreparingState(BattleStateMachine& machine, IBattleViewController& view,
                                           IVorrelController& enemy, IBattleController&, IVorrelController& player,
                                           ICardsHandler* playerCards, ICardsHandler* enemyCards,
                                           BattleStateInfoHandler&, CodeBase::Infrastructure::IRoutineRunner&)
    : BattleState(machine, view), _enemy(enemy), _player(player), _playerCards(playerCards) {
    enemy.SetCardsHandler(enemyCards);
    player.SetCardsHandler(playerCards);
}

PlayerPreparingState::~PlayerPreparingState() {
    // Without Construct there is no bus and nothing was subscribed. Otherwise the handlers hold
    // this pointer, so all four subscriptions must end here.
    if (!_signalBus) return;
    RemoveListener();
    _signalBus->Unsubscribe(_clearSubscribers);
    _signalBus->Unsubscribe(_battleTutorial);
}

void PlayerPreparingState::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                                     CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    _signalBus = &signalBus;
    _dataService = &dataService;
    _gameInfoService = &gameInfoService;
    _remover = std::make_unique<WeaponRemover>(_player, _enemy, signalBus);
    _weaponEquipped = signalBus.Subscribe<Signals::WeaponEquippedSignal>([this] { OnWeaponEquipped(); });
    _clearSubscribers = signalBus.Subscribe<Signals::ClearSubscribersAfterFightSignal>([this] { RemoveListener(); });
    _goToFight = signalBus.Subscribe<Signals::GoToFightSignal>([this] { GoToFight(); });
    _tutorial =
        std::make_unique<BattleTutorialHelper>(_player, _playerCards, battleViewController, signalBus, dataService);
    // The handler uses _tutorial when the signal fires, so the helper is made before this
    // subscription.
    _battleTutorial =
        signalBus.Subscribe<Signals::BattleTutorialSignal>([this] { _tutorial->TutorialBattleBroadcast(); });
}

void PlayerPreparingState::Enter() {
    if (_dataService->GetTutorialStepComplete(TutorialStepType::READY_BUTTON_HELP_4))
        battleViewController.ChangeReadyButtonState(true);
    // Checked second so that it wins: when both conditions hold, the button ends up off. When
    // neither holds, the button keeps the state it had.
    if (_dataService->GetTutorialCurrentStep() == TutorialStepType::TUTORIAL_BATTLE)
        battleViewController.ChangeReadyButtonState(false);
    _remover->RemoveWeapons();
    battleViewController.SetPreparingText();
    CustomEventManager::InvokeActivateCardsEvent(true);
    _tutorial->TutorialBattle();
}

void PlayerPreparingState::Exit() {
    battleViewController.ChangeReadyButtonState(false);
    CustomEventManager::InvokeActivateCardsEvent(false);
}

void PlayerPreparingState::OnWeaponEquipped() {
    // Both sides' one-bomb slots free up with the fight (a bomb slot never cleared would re-show the enemy's
    // first bomb with every later one).
    for (auto* fighter : {&_player, &_enemy})
        if (auto* equipping = fighter->GetVorrelInfo().EquipingHandler.Get()) equipping->ClearBombSlot();
    // Runs after both bomb slots are cleared, so the enemy's plays do not meet a bomb left in the
    // slot from before.
    _enemy.AutoEquippingVorrel();
    if (_playerCards) _playerCards->AddNextCard();
}

void PlayerPreparingState::GoToFight() { OnComplete(); }

void PlayerPreparingState::RemoveListener() {
    _signalBus->Unsubscribe(_weaponEquipped);
    _signalBus->Unsubscribe(_goToFight);
    // The destructor calls this method again even when the clear signal has already run it; the
    // emptied handles then no longer name the dropped subscriptions.
    _weaponEquipped = {};
    _goToFight = {};
}

} // namespace App::Battle
