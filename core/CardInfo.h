#pragma once
#include <string_view>

#include "core/WeaponCard.h"

namespace App::Cards {

class BattleCardInfo;

// A weapon card of the collection; one row of the table "CardInfo". A card keeps its ID when it
// moves between the collection and the deck, so an ID names one weapon card among both.
class CardInfo final : public WeaponCard<CardInfo> {
public:
    static constexpr std::string_view FULL_NAME = "App.Cards.CardInfo";

    CardInfo() = default;
    explicit CardInfo(const ICardInfo& card) : WeaponCard(card) {}
    CardInfo(const CardInfo& card) : CardInfo(static_cast<const ICardInfo&>(card)) {}
    // A new card of the same kind and level: ID 0, so the store gives it a fresh key.
    explicit CardInfo(const BattleCardInfo& card);
    CardInfo& operator=(const CardInfo&) = delete;

    bool IsInUseForBattle() const override { return false; }
    void SetIsInUseForBattle(bool) override {}

    // 0 for this same object, 1 for none; else by ID, Level, WeaponType, type (-1, 0 or 1).
    int CompareTo(const CardInfo* other) const;
};

} // namespace App::Cards
