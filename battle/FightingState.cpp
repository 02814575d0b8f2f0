/*
 * Runs the fight phase of a round and settles the battle when a health report ends it. Enter
 * listens for CompleteFightState and starts a short routine that deals the debuffs and then hands
 * over to the fight controller. That event leads to CompleteStateEvent, which either closes the
 * round or finishes the battle. GameOverSignal takes a second path through SetBattleEnded, which
 * can cut the phase short. Construct must run before Enter, as the fight fires signals on the bus
 * it stores.
 */
#include "battle/FightingState.h"

#include "battle/BattleStateInfoHandler.h"
#include "battle/BattleViewController.h"
#include "battle/CustomEventManager.h"
#include "battle/FightUtils.h"
#include "battle/FightingController.h"
#include "battle/IVorrelController.h"
#include "battle/VorrelInfo.h"
#include "battle/VorrelStatsHandler.h"
#include "core/CounterType.h"
#include "core/IGameInfoService.h"
#include "core/Signals.h"
#include "engine/Waits.h"
#include "foundation/CounterUtility.h"
#include "foundation/runtime/IRoutineRunner.h"

namespace App::Battle {

using CodeBase::Infrastructure::CounterType;

FightingState::FightingState(BattleStateMachine& machine, IBattleViewController& view,
                             CodeBase::Infrastructure::IRoutineRunner& routineRunner, IVorrelController& player,
                             IVorrelController& enemy, BattleStateInfoHandler& infoHandler,
                             FightingController& controller)
    : BattleState(machine, view), _routineRunner(routineRunner), _player(player), _enemy(enemy),
      _infoHandler(infoHandler), _controller(controller) {}

// Both handlers capture this, so they must be gone before the object is. The bus is null if
// Construct was never called.
FightingState::~FightingState() {
    if (_signalBus) _signalBus->Unsubscribe(_gameOver);
    if (_active) CustomEventManager::CompleteFightState().RemoveListener(_completeListener);
}

void FightingState::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                              CodeBase::Infrastructure::CounterUtility& utility,
                              CodeBase::Infrastructure::IDataService& data) {
    _signalBus = &signalBus;
    _gameInfoService = &gameInfoService;
    _utility = &utility;
    dataService = &data;
    // Heard in every phase of the battle, so that a give-up while preparing ends it as well.
    _gameOver = signalBus.Subscribe<Signals::GameOverSignal>(
        [this](const Signals::GameOverSignal& signal) { SetBattleEnded(signal.EnemyHealth, signal.PlayerHealth); });
}

void FightingState::Enter() {
    _active = true;
    _completeListener = CustomEventManager::CompleteFightState().AddListener([this] { CompleteStateEvent(); });
    _routineRunner.StartRoutine(FightRoutine(_alive));
    _enemy.HideOpenedCards();
}

engine::Routine FightingState::FightRoutine(std::weak_ptr<FightingState*> self) {
    CustomEventManager::InvokeBeforePreparingState();
    co_await engine::WaitForSeconds(0.25f);
    auto alive = self.lock();
    if (!alive) co_return;
    (**alive).battleViewController.IncreaseRoundCounter();
    (**alive).StartFight();
}

void FightingState::StartFight() {
    _signalBus->Fire(Signals::DebufDamageSignal{});
    if (_infoHandler.IsBattleFinishedProperty) return; // a debuff ended the battle
    _controller.AttackStarted();
}

void FightingState::Exit() {
    // SetBattleEnded calls Exit itself; this guard keeps a further call from giving the mana
    // twice.
    if (!_active) return;
    _active = false;
    RestoreMana();
    CustomEventManager::CompleteFightState().RemoveListener(_completeListener);
}

void FightingState::RestoreMana() {
    // The round counter has already risen for this fight: an index of 3 gives 3 mana, an index of
    // 4 gives 5.
    const int gain = BattleViewController::roundIndex() - 1 > 2 ? 5 : 3;
    for (auto* fighter : {&_player, &_enemy})
        if (auto* stats = fighter->GetVorrelInfo().StatsHandler)
            stats->CurrentManaPoint(stats->CurrentManaPoint() + gain);
}

void FightingState::CompleteStateEvent() {
    // Clears the event for all its listeners. The controller's timeline is not cancelled when a
    // battle ends in mid-fight, so its late event must find no handler of this state.
    CustomEventManager::CompleteFightState().RemoveAllListeners();
    if (!_infoHandler.IsBattleFinishedProperty) {
        _controller.AttackStopped();
        CustomEventManager::InvokeResettingWeaponEvent();
        OnComplete();
        return;
    }
    FinishBattle();
}

void FightingState::FinishBattle() {
    _signalBus->Fire(Signals::MoveEffectSignal{true});
    // The callback may come after this state is destroyed, so it holds a weak handle instead of
    // this.
    auto broadcast = [alive = std::weak_ptr<FightingState*>(_alive)] {
        if (auto state = alive.lock()) (**state).BroadcastShowEndBattleView();
    };
    if (_infoHandler.IsPlayerWin && !_infoHandler.IsEnemyWin) {
        // Only a loser at zero health sinks. If the enemy loses with 20 against 50, nothing sinks
        // and the result is asked for at once.
        if (_enemyHealth <= 0) _enemy.Disappearing(broadcast);
        else BroadcastShowEndBattleView();
        _player.VictoryAnim();
    } else if (_infoHandler.IsEnemyWin && !_infoHandler.IsPlayerWin) {
        if (_playerHealth <= 0) _player.Disappearing(broadcast);
        else BroadcastShowEndBattleView();
        _enemy.VictoryAnim();
    } else {
        // In a draw both sink, but one callback is enough to ask for the result.
        _player.Disappearing(broadcast);
        _enemy.Disappearing(nullptr);
    }
    if (_infoHandler.IsPlayerWin) FightUtils::OnCompleteBattle(*dataService);
}

void FightingState::BroadcastShowEndBattleView() {
    // The flag is not reset, so one state object serves one battle.
    if (_resultShown) return;
    _resultShown = true;
    _signalBus->Fire(Signals::ShowEndBattleViewSignal{_infoHandler.IsPlayerWin, _infoHandler.IsEnemyWin});
}

void FightingState::SetBattleEnded(int64_t enemyHealth, int64_t playerHealth) {
    if (_infoHandler.IsBattleFinishedProperty) return;
    _enemyHealth = static_cast<float>(enemyHealth);
    _playerHealth = static_cast<float>(playerHealth);
    // Healths of 30 and 0 give a player win; 0 and 0, or 20 and 20, set neither flag, which
    // FinishBattle treats as a draw.
    _infoHandler.IsPlayerWin = playerHealth > 0 && _playerHealth > _enemyHealth;
    _infoHandler.IsEnemyWin = _enemyHealth > 0 && _enemyHealth > _playerHealth;
    // Set before the signal and before CompleteStateEvent, which reads it to choose finishing the
    // battle over starting another round. It also stops a repeated GameOverSignal at the top.
    _infoHandler.IsBattleFinishedProperty = true;
    _signalBus->Fire(Achievements::BattleEndSignal{_infoHandler.IsPlayerWin, _gameInfoService->IsBossFight()});
    if (_active) {
        // Exit goes first, so the phase is inactive and its listener removed before the battle is
        // finished. Outside the fight phase there is nothing to leave.
        Exit();
        CompleteStateEvent();
    } else {
        FinishBattle();
    }
    // Boss wins have their own counter, so they do not move the BATTLES_WIN number by which
    // EnemyGenerator picks ordinary decks.
    if (_infoHandler.IsPlayerWin)
        _utility->AppendMoney(
            _gameInfoService->IsBossFight() ? CounterType::BOSS_BATTLES_WIN : CounterType::BATTLES_WIN, 1);
    if (_infoHandler.IsEnemyWin) _utility->AppendMoney(CounterType::BATTLES_LOOSE, 1);
}

} // namespace App::Battle
