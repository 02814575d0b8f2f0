#pragma once
#include "battle/VorrelBase.h"

namespace App::Battle {

// The player's creature logic: the player equips by dragging cards, so it plays nothing itself.
class PlayerVorrel final : public VorrelBase {
public:
    PlayerVorrel(bool isPlayer, engine::SignalBus& signalBus) : VorrelBase(isPlayer, signalBus) {}

    void SetCardsHandler(ICardsHandler* cardsHandler) override { _cardsHandler = cardsHandler; }
    void AutoEquippingVorrel() override {}

private:
    ICardsHandler* _cardsHandler = nullptr;
};

} // namespace App::Battle
