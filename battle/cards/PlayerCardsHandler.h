#pragma once
#include <cstdint>

#include "battle/cards/AbstractCardsHandler.h"
#include "engine/container/SignalBus.h"

namespace engine {
class RectTransform;
class RichText;
} // namespace engine
namespace App::Signals {
struct FoldCardSignal;
struct ManaChangedSignal;
struct RemoveCardFromListSignal;
} // namespace App::Signals

namespace App::Battle {

// The player's battle hand. It deals four cards from the stored battle deck (in stored order until the
// battle tutorial is done, shuffled after), refills to four unplayed cards whenever a fight starts, and
// keeps a draw pile and a fold pile: a played card's record goes to the fold pile, which is shuffled back
// into the draw pile when the draw pile runs out. It shows the draw pile's size and the deck's, makes the
// cards playable by the current mana (a card dealt later gets the last mana heard too) and lets them be
// dragged only during the preparing phase.
//
// A card is in one of: the draw pile; the hand, unplayed; the hand, used and hidden (its record folded);
// gone (its widget destroyed when its weapon left). A refunded bath item's widget is unplayed again: its
// record stays out of the piles while it is in the hand.
class PlayerCardsHandler : public engine::DerivedInjectable<PlayerCardsHandler, AbstractCardsHandler> {
public:
    static constexpr int HAND_SIZE = 4;
    static constexpr int FIRST_DEAL_DECK_SIZE = 50; // what the deck label shows until the first refill
    static constexpr float CARD_WIDTH = 120;
    static constexpr float CARD_BAR_HEIGHT = 200;

    // Editor data.
    engine::RectTransform* content = nullptr; // may be absent: the scroll content sized to the hand
    engine::RichText* currentDeckCardCounter = nullptr;
    engine::RichText* maxCardCount = nullptr;
    engine::RectTransform* cardBlocker = nullptr;

    void Construct(engine::SignalBus& signalBus);

    // Stores the equip service and deals the first cards.
    void SetWeaponEquippingHandler(WeaponEquipingHandler* handler) override;
    void InitializeCards() override;
    // Deals up to four unplayed cards, reshuffling the fold pile into an empty draw pile.
    void AddNextCard() override;
    void SetCardUsedGraphic(SetupsScript::WeaponType kind) override;
    void CardsWasUsed() override;
    void SetDraggingEnabled(bool state);

    // Fisher–Yates from the last index down: j uniform in 0..k, swap j and k. The list itself, returned.
    static CardList& Shuffle(CardList& list);

    const CardList& DrawPile() const { return cards; }
    const CardList& FoldPile() const { return _cardsInFold; }
    int UnplayedCount() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void ChooseFromDeck();
    void TakeCard();
    // A card widget in the hand for the record, playable by the last mana heard.
    ::Card& MakeCard(const std::shared_ptr<ICardInfo>& card);
    void UpdateDeck();
    void UpdateDeckCounters();
    void FoldCard(const Signals::FoldCardSignal& signal);
    void RemoveCardFromList(const Signals::RemoveCardFromListSignal& signal);
    void UpdateCardsUsing(const Signals::ManaChangedSignal& signal);
    CardList StoredDeck() const;
    bool HeldUnplayed(const std::shared_ptr<ICardInfo>& card) const;

    WeaponEquipingHandler* _weaponEquipingHandler = nullptr;
    CardList cards;     // the draw pile
    CardList usedCards; // dealt since last reshuffled
    int usedCardCount = 0;
    engine::SignalBus* _signalBus = nullptr;
    CardList _cardsInFold;
    bool _manaHeard = false;
    bool _subscribed = false;
    uint64_t _dragListener = 0;
};

} // namespace App::Battle
