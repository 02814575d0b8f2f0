#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/WeaponType.h"

class ICardInfo;
class Card;
namespace App::SetupsScript {
struct WeaponSetup;
}

namespace App::Battle {

class WeaponEquipingHandler;

// One of the enemy's four card slots in the card bar: face down until the enemy plays the card
// shown on it.
class IEnemyCard {
public:
    virtual ~IEnemyCard() = default;
    // A card is shown on the slot for this round.
    virtual bool CardWillUse() const = 0;
    // The slot's card widget.
    virtual ::Card* CardView() const = 0;
    // Shows the card on the slot's widget (face down) and marks the slot used.
    virtual void Setup(std::shared_ptr<ICardInfo> cardInfo) = 0;
    // The slot's widget shows the card as played (when the enemy equips it).
    virtual void ShowCard(std::shared_ptr<ICardInfo> cardInfo) = 0;
    // Face down again; the slot is free.
    virtual void Hide() = 0;
};

// The battle hand of one side. The battle controller finds both in the scene and sets them up; the
// player's hand deals from the stored deck, the enemy's holds the enemy's cards for its tactics.
class ICardsHandler {
public:
    using CardList = std::vector<std::shared_ptr<ICardInfo>>;

    virtual ~ICardsHandler() = default;

    virtual void Setup(bool isPlayer) = 0;
    // The card widgets of the hand.
    virtual std::vector<::Card*> GetCards() = 0;
    // Turns the first card of that kind face up (the enemy's hand).
    virtual void SetCardUsedGraphic(SetupsScript::WeaponType kind) = 0;
    virtual void SetWeaponEquippingHandler(WeaponEquipingHandler* handler) = 0;
    // Deals the next card after the player ends a preparation.
    virtual void AddNextCard() = 0;
    // The enemy's undrawn cards and its played ones; the tactics move cards between them.
    virtual CardList& GetChoosedCards() = 0;
    virtual CardList& GetDiscardedCards() = 0;
    // The enemy's four card slots, in order.
    virtual std::vector<IEnemyCard*> GetEnemyCards() = 0;
    // The action a rewarded advert's reveal runs (the tactics' ShowChosenCards), and running it.
    virtual void SetShowCardsByAds(std::function<void()> action) = 0;
    virtual void InvokeShowCardsByAds() = 0;
    virtual void CardsWasUsed() = 0;
    virtual const SetupsScript::WeaponSetup& GetWeaponSetup() const = 0;
};

// The active scene's hand of that class ("PlayerCardsHandler", "EnemyCardHandler"), as the editor
// placed it; null when the scene has none.
ICardsHandler* FindCardsHandler(const char* className);

} // namespace App::Battle
