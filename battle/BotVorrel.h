#pragma once
#include <memory>

#include "battle/VorrelBase.h"
#include "engine/container/SignalBus.h"

namespace App::Battle {

class BotTacticController;

// The enemy's creature logic: each preparing phase a fresh tactic chooses its cards, which it plays
// when the player ends the preparation and hides again when the fight starts. While the player's
// freeze booster is in force it does nothing at all. It hears the boosters from its making on, until
// it is destroyed with its fighter.
class BotVorrel final : public VorrelBase {
public:
    BotVorrel(bool isPlayer, engine::SignalBus& signalBus);
    ~BotVorrel() override;

    void SetCardsHandler(ICardsHandler* cardsHandler) override { _cardsHandler = cardsHandler; }
    void RandomizeCardsForCurrentRound() override;
    void AutoEquippingVorrel() override;
    void HideOpenedCards() override;
    bool IsFrozen() const { return _isEnemyFreeze; }
    BotTacticController* Tactic() const { return botTactic.get(); }

private:
    ICardsHandler* _cardsHandler = nullptr;
    std::shared_ptr<BotTacticController> botTactic;
    bool _isEnemyFreeze = false;
    engine::SignalSubscription _boosters;
};

} // namespace App::Battle
