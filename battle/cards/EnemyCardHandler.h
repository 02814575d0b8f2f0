#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/cards/AbstractCardsHandler.h"

namespace App::Battle {

class EnemyCard;

// The enemy's battle hand: its deck as plain records for its tactics (the undrawn pool and the played
// pile), and four face-down card slots that turn face up when the enemy plays a card or after the player
// watched the rewarded advert. In the first tutorial battle the deck is the fixed tutorial deck.
class EnemyCardHandler : public AbstractCardsHandler {
public:
    static constexpr int SLOT_COUNT = 4;

    // Editor data: the card slot template.
    std::string _enemyCard;

    // The side, then the slots made afresh and the deck read.
    void Setup(bool isPlayer) override;
    void InitializeCards() override;
    void SetCardsInfo() override;
    // Turns face up the first slot holding a card of that kind this round that is still face down.
    void SetCardUsedGraphic(SetupsScript::WeaponType kind) override;
    std::vector<IEnemyCard*> GetEnemyCards() override;
    void SetShowCardsByAds(std::function<void()> action) override { showCardsByAds = std::move(action); }
    void InvokeShowCardsByAds() override;

    const std::vector<EnemyCard*>& Slots() const { return _enemyCards; }
    // The enemy's deck of the first tutorial battle, in order.
    static CardList TutorialDeck();

private:
    std::vector<EnemyCard*> _enemyCards;
    std::function<void()> showCardsByAds;
};

} // namespace App::Battle
