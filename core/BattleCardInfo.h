#pragma once
#include <string_view>

#include "core/WeaponCard.h"

namespace App::Cards {

class CardInfo;

// A weapon card of the battle deck; one row of the table "BattleCardInfo", with the columns of
// CardInfo.
class BattleCardInfo final : public WeaponCard<BattleCardInfo> {
public:
    static constexpr std::string_view FULL_NAME = "App.Cards.BattleCardInfo";

    BattleCardInfo() = default;
    explicit BattleCardInfo(const ICardInfo& card) : WeaponCard(card) {}
    BattleCardInfo(const BattleCardInfo& card) : BattleCardInfo(static_cast<const ICardInfo&>(card)) {}
    BattleCardInfo& operator=(const BattleCardInfo&) = delete;

    bool IsInUseForBattle() const override { return true; }
    void SetIsInUseForBattle(bool) override {}
    using WeaponCard::Equals;
    bool Equals(const CardInfo& cardInfo) const;

    // 0 for this same object, 1 for none; else by ID, level, card type (-1, 0 or 1). Two distinct
    // cards equal in all three are then ordered by action type.
    int CompareTo(const ICardInfo* other) const;
};

} // namespace App::Cards
