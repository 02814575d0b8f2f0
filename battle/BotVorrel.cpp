/*
 * Makes a new tactic for each preparing phase and passes the later steps on to it.
 * RandomizeCardsForCurrentRound has to come first, since the other steps do nothing without a
 * tactic.
 */
#include "battle/BotVorrel.h"

#include "battle/BotTacticController.h"
#include "battle/ICardsHandler.h"
#include "core/Signals.h"

namespace App::Battle {

BotVorrel::BotVorrel(bool isPlayer, engine::SignalBus& signalBus) : VorrelBase(isPlayer, signalBus) {
    _boosters =
        signalBus.Subscribe<Signals::ActivateBoosterSignal>([this](const Signals::ActivateBoosterSignal& signal) {
            // A signal with IsUsed false starts the freeze, and one with IsUsed true ends it.
            if (signal.BoosterType == Boosters::BoosterType::FREEZE) _isEnemyFreeze = !signal.IsUsed;
        });
}

BotVorrel::~BotVorrel() { _signalBus.Unsubscribe(_boosters); }

void BotVorrel::RandomizeCardsForCurrentRound() {
    if (_isEnemyFreeze || !_cardsHandler || !_vorrelController) return;
    botTactic = std::make_shared<BotTacticController>(
        *_vorrelController, *_cardsHandler, _cardsHandler->GetWeaponSetup(), *_dataService, *_gameInfoService);
    // The weak pointer keeps the stored action from prolonging the tactic's life; once a newer
    // tactic replaces it, the old action does nothing.
    _cardsHandler->SetShowCardsByAds([tactic = std::weak_ptr<BotTacticController>(botTactic)] {
        if (auto alive = tactic.lock()) alive->ShowChosenCards();
    });
    botTactic->ChooseCards();
}

void BotVorrel::AutoEquippingVorrel() {
    if (!_isEnemyFreeze && botTactic) botTactic->EquipCard();
}

void BotVorrel::HideOpenedCards() {
    if (!_isEnemyFreeze && botTactic) botTactic->HideOpenedCards();
}

} // namespace App::Battle
