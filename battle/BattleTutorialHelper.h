#pragma once
#include "core/TutorialStepType.h"
#include "core/WeaponType.h"
#include "engine/container/SignalBus.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Battle {

class IBattleViewController;
class ICardsHandler;
class IVorrelController;

// The battle's side of the battle tutorial. At the start of every preparation it announces the
// current step when that step belongs to the battle; when the tutorial asks for the battle's part
// of a step (BattleTutorialSignal) it shows the step or points the hand from the card the step
// wants played to where it goes on the bath, and makes that card the only one that can be dragged.
// It keeps no state: every decision reads the stored current step.
class BattleTutorialHelper {
public:
    BattleTutorialHelper(IVorrelController& playerController, ICardsHandler* playerCards,
                         IBattleViewController& battleViewController, engine::SignalBus& signalBus,
                         CodeBase::Infrastructure::IDataService& dataService);

    // On every entry of the preparation.
    void TutorialBattle();
    void SendTutorialMessage(Tutorial::TutorialStepType step);
    // The handler of BattleTutorialSignal.
    void TutorialBattleBroadcast();
    // A hand that holds no card of the kind is logged and points at nothing, every card left as it was.
    void PointerTargets(SetupsScript::WeaponType weaponType);

private:
    IVorrelController& _playerController;
    ICardsHandler* _playerCards;
    IBattleViewController& _battleViewController;
    engine::SignalBus& _signalBus;
    CodeBase::Infrastructure::IDataService& _dataService;
};

} // namespace App::Battle
