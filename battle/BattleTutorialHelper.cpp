/*
 * Translates the stored tutorial step into signals for the tutorial's display. There are two ways
 * in: TutorialBattle goes through SendTutorialMessage for steps marked as battle steps, while
 * TutorialBattleBroadcast handles its own set of steps and sends the pointer steps to
 * PointerTargets. That method finds the card and its target, limits dragging to that card and only
 * then fires the pointer signal.
 */
#include "battle/BattleTutorialHelper.h"

#include "battle/BathFastenersHandler.h"
#include "battle/ICardsHandler.h"
#include "battle/IFastener.h"
#include "battle/IVorrelController.h"
#include "battle/VorrelInfo.h"
#include "core/ICardInfo.h"
#include "core/IDataService.h"
#include "core/Signals.h"
#include "core/TutorialAttribute.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/Enum.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/card/Card.h"

namespace App::Battle {

using Step = Tutorial::TutorialStepType;
using SetupsScript::WeaponType;

BattleTutorialHelper::BattleTutorialHelper(IVorrelController& playerController, ICardsHandler* playerCards,
                                           IBattleViewController& battleViewController, engine::SignalBus& signalBus,
                                           CodeBase::Infrastructure::IDataService& dataService)
    : _playerController(playerController), _playerCards(playerCards), _battleViewController(battleViewController),
      _signalBus(signalBus), _dataService(dataService) {}

void BattleTutorialHelper::TutorialBattle() {
    const Step step = _dataService.GetTutorialCurrentStep();
    // A step without an attribute row gives null and is treated like a step outside the battle:
    // nothing is sent.
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<Tutorial::TutorialAttribute>(step);
    if (row && row->IsBattle()) SendTutorialMessage(step);
}

// Sends the signals of the given step in a fixed order, with the buttons' signal ahead of the one
// that shows the tutorial. A step with no case here sends nothing, even if its row marks it as a
// battle step.
void BattleTutorialHelper::SendTutorialMessage(Step step) {
    switch (step) {
    case Step::BOMB_HELP:
        _signalBus.Fire<Signals::ButtonInteractableInTutor>();
        _signalBus.Fire<Signals::ShowTutorialSignal>();
        _signalBus.Fire(Signals::TutorialSendTargetSignal{false});
        break;
    case Step::UMBRELLA_HELPER:
    case Step::MINA_HELPER:
        _signalBus.Fire<Signals::ButtonInteractableInTutor>();
        _signalBus.Fire<Signals::ShowTutorialSignal>();
        break;
    case Step::FINISH_HIM: _signalBus.Fire<Signals::ShowTutorialSignal>(); break;
    default: break;
    }
}

// Reads the step afresh on each call, so the answer follows the stored progress and not the moment
// of subscription. Each pointer step names the weapon whose card has to be played; steps not
// listed are ignored.
void BattleTutorialHelper::TutorialBattleBroadcast() {
    switch (_dataService.GetTutorialCurrentStep()) {
    case Step::SHOOT_POINTER: return PointerTargets(WeaponType::BOTTLE_GUN);
    case Step::MANA_HELP: return _signalBus.Fire(Signals::TutorialSendTargetSignal{false});
    case Step::BOMB_HELP_POINTER: return PointerTargets(WeaponType::BOMB_ILLNESS);
    case Step::BRUSH_HELP:
    case Step::HEALING_HELPER: return _signalBus.Fire<Signals::ShowTutorialSignal>();
    case Step::BRUSH_HELP_POINTER: return PointerTargets(WeaponType::BRUSH);
    case Step::UMBRELLA_HELP_POINTER: return PointerTargets(WeaponType::UMBRELLA);
    case Step::HEALING_HELP_POINTER: return PointerTargets(WeaponType::LIFEBUOY);
    case Step::MINA_HELP_POINTER: return PointerTargets(WeaponType::MINA_BOMB);
    default: return;
    }
}

void BattleTutorialHelper::PointerTargets(WeaponType weaponType) {
    const auto* data = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(weaponType);
    auto* bath = _playerController.GetVorrelInfo().BathFastenersHandler.Get();
    // Stays null when the weapon has no data, the bath is missing or no fastener fits. The pointer
    // signal is still fired then, with a card but no end.
    engine::GameObject* end = nullptr;
    if (data && bath) {
        if (data->FilterType() == Dialogs::Merge::FilterType::ONE_ACTION) {
            auto* body = bath->BathRigidbody(); // a one-action item is dropped onto the bath itself
            // Without a rigidbody the bath handler's own object serves as the target.
            end = body ? &body->Owner() : &bath->Owner();
        } else {
            for (auto* fastener : bath->GetFasteners()) {
                // The first fastener with the weapon's action type wins, so the order of
                // GetFasteners decides between several that fit.
                if (fastener->GetActionType() != data->ActionType()) continue;
                end = &fastener->GetFastenerTransform().Owner();
                break;
            }
        }
    }
    ::Card* card = nullptr;
    // A battle without a hand counts as an empty hand and ends in the warning below.
    std::vector<::Card*> cards = _playerCards ? _playerCards->GetCards() : std::vector<::Card*>{};
    for (auto* candidate : cards) {
        const auto& info = candidate->GetCardInfo();
        // Cards that carry no info are passed over. With two cards of the wanted type, the first
        // in the hand is chosen.
        if (info && info->GetCardType() == static_cast<int>(weaponType)) {
            card = candidate;
            break;
        }
    }
    // This check stands before any drag state is changed; otherwise a missing card would leave the
    // whole hand locked.
    if (!card) {
        engine::Log::Warning("The battle tutorial wants a " + engine::EnumName(weaponType) +
                             " card played, but the hand holds none; it points at nothing");
        return;
    }
    // Every card is locked first, the wanted one included, and then that one is released; the
    // other order would lock it again. In a hand of four, three end up locked and one can be
    // dragged.
    for (auto* other : cards) other->ChangeDragState(false);
    card->ChangeDragState(true);
    _signalBus.Fire(Signals::TutorialPointerSignal{&card->Owner(), end, false, weaponType});
}

} // namespace App::Battle
