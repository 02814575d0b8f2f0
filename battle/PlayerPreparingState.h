#pragma once
#include <memory>

#include "battle/BattleState.h"
#include "engine/container/SignalBus.h"

namespace CodeBase::Infrastructure {
class IDataService;
class IGameInfoService;
class IRoutineRunner;
} // namespace CodeBase::Infrastructure

namespace App::Battle {

class BattleStateInfoHandler;
class BattleTutorialHelper;
class IBattleController;
class ICardsHandler;
class IVorrelController;
class WeaponRemover;

// The player plays weapon cards onto the bath until ready is pressed (or the last mana is spent);
// the enemy then plays its cards for the round and the player draws one more. Its signal
// subscriptions last the whole battle (ClearSubscribersAfterFightSignal drops the round ones).
class PlayerPreparingState final : public BattleState {
public:
    // Gives each fighter its side's hand (either may be null).
    PlayerPreparingState(BattleStateMachine& machine, IBattleViewController& view, IVorrelController& enemy,
                         IBattleController& battleController, IVorrelController& player, ICardsHandler* playerCards,
                         ICardsHandler* enemyCards, BattleStateInfoHandler& infoHandler,
                         CodeBase::Infrastructure::IRoutineRunner& routineRunner);
    ~PlayerPreparingState() override;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   CodeBase::Infrastructure::IGameInfoService& gameInfoService);
    void Enter() override;
    void Exit() override;

private:
    void OnWeaponEquipped();
    void GoToFight();
    void RemoveListener();

    IVorrelController& _enemy;
    IVorrelController& _player;
    ICardsHandler* _playerCards;
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
    std::unique_ptr<WeaponRemover> _remover;
    std::unique_ptr<BattleTutorialHelper> _tutorial;
    engine::SignalSubscription _weaponEquipped, _goToFight, _clearSubscribers, _battleTutorial;
};

} // namespace App::Battle
