/*
 * Compares a deck card with collection cards by kind and level, and orders it against any card
 * through the common card interface.
 */
#include "core/BattleCardInfo.h"

#include "core/CardInfo.h"
#include "core/RecordOrder.h"

namespace App::Cards {

bool BattleCardInfo::Equals(const CardInfo& cardInfo) const {
    return cardInfo.WeaponType == WeaponType && cardInfo.Level == Level;
}

int BattleCardInfo::CompareTo(const ICardInfo* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    int order = FirstDifference({Compare(ID, other->GetId()), Compare(Level, other->GetLevel()),
                                 Compare(static_cast<int>(WeaponType), other->GetCardType())});
    if (order != 0) return order;
    // The action type breaks a tie only between two deck cards; a card of another class stays at
    // 0.
    const auto* deckCard = dynamic_cast<const BattleCardInfo*>(other);
    return deckCard ? Compare(static_cast<int>(type), static_cast<int>(deckCard->type)) : 0;
}

} // namespace App::Cards
