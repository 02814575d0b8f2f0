#pragma once
#include <cstdint>
#include <memory>

#include "battle/BattleState.h"
#include "engine/Routine.h"
#include "engine/container/SignalBus.h"

namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameInfoService;
class IRoutineRunner;
} // namespace CodeBase::Infrastructure

namespace App::Battle {

class BattleStateInfoHandler;
class FightingController;
class IVorrelController;

// The timed fight of every round: 0.25 s, the round counter rises, the bomb debuffs are dealt and
// the fight controller runs the weapons (2 s, the close-distance stage, 1.5 s). When it is over the
// round ends (weapons stopped and reset, both sides given 3 mana after the first two rounds and 5
// after later ones, back to pre-battle), unless the battle has ended meanwhile.
//
// The end of the battle is one operation, run once per battle whenever GameOverSignal first arrives
// (a health at 0 in a fight, or the player giving up in any phase): it decides win, loss or draw,
// fires BattleEndSignal, lets the loser sink (both in a draw), plays the winner's victory, counts
// the win or loss (a draw counts nothing) and the won battle toward the next boss, and asks for the
// result screen (ShowEndBattleViewSignal) once, for a sinking loser when it has sunk. A later
// GameOverSignal does nothing.
class FightingState final : public BattleState {
public:
    FightingState(BattleStateMachine& machine, IBattleViewController& view,
                  CodeBase::Infrastructure::IRoutineRunner& routineRunner, IVorrelController& player,
                  IVorrelController& enemy, BattleStateInfoHandler& infoHandler, FightingController& controller);
    ~FightingState() override;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                   CodeBase::Infrastructure::CounterUtility& utility,
                   CodeBase::Infrastructure::IDataService& dataService);
    void Enter() override;
    void Exit() override;

private:
    static engine::Routine FightRoutine(std::weak_ptr<FightingState*> self);
    void SetBattleEnded(int64_t enemyHealth, int64_t playerHealth);
    void CompleteStateEvent();
    void FinishBattle();
    void RestoreMana();
    void StartFight();
    void BroadcastShowEndBattleView();

    CodeBase::Infrastructure::IRoutineRunner& _routineRunner;
    IVorrelController& _player;
    IVorrelController& _enemy;
    BattleStateInfoHandler& _infoHandler;
    FightingController& _controller;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _utility = nullptr;
    CodeBase::Infrastructure::IDataService* dataService = nullptr;
    float _enemyHealth = 0;
    float _playerHealth = 0;
    bool _active = false;
    bool _resultShown = false;
    uint64_t _completeListener = 0;
    engine::SignalSubscription _gameOver;
    std::shared_ptr<FightingState*> _alive = std::make_shared<FightingState*>(this);
};

} // namespace App::Battle
