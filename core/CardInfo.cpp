/*
 * Makes collection cards out of deck cards and gives collection cards their sort order.
 */
#include "core/CardInfo.h"

#include "core/BattleCardInfo.h"
#include "core/RecordOrder.h"

namespace App::Cards {

// Only level, weapon kind and action type are handed on; the deck card's ID is left behind.
CardInfo::CardInfo(const BattleCardInfo& card) : WeaponCard(card.Level, card.WeaponType, card.type) {}

int CardInfo::CompareTo(const CardInfo* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    // Action type counts last, when ID, level and weapon kind all match.
    return FirstDifference({Compare(ID, other->ID), Compare(Level, other->Level),
                            Compare(static_cast<int>(WeaponType), static_cast<int>(other->WeaponType)),
                            Compare(static_cast<int>(type), static_cast<int>(other->type))});
}

} // namespace App::Cards
