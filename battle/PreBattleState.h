#pragma once
#include <memory>

#include "battle/BattleState.h"

namespace engine {
class SignalBus;
}
namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Battle {

class BattleStateInfoHandler;
class IVorrelController;

// The start of every round: the hand and the ready button are locked and, in the first round only,
// the boosters chosen before the battle come into force (all others are reported off). The first
// pre-battle lasts 3 s of real time (1.5 s, the boosters, 1.5 s); later ones pass at once.
class PreBattleState final : public BattleState {
public:
    PreBattleState(BattleStateMachine& machine, IBattleViewController& view, IVorrelController& enemy,
                   IVorrelController& player, BattleStateInfoHandler& infoHandler);

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService);
    void Enter() override;
    void Exit() override {}

private:
    void CheckBoosters();
    // Runs the action after the delay in real time, unless the state is gone by then.
    void After(float delay, void (PreBattleState::*action)());

    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    bool _boostersIsDone = false;
    float _delay = 0;
    std::shared_ptr<PreBattleState*> _alive = std::make_shared<PreBattleState*>(this);
};

} // namespace App::Battle
