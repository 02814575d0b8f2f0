/*
 * Builds a collection card from another card, compares it and maps its fields to table columns.
 * Equality ignores the ID, which ordering puts first. Ordering takes another CardInfo, so the
 * action type can be compared with the rest, without a cast.
 */
#include "garage/CardInfo.h"

#include "battle/WeaponData.h"
#include "engine/Enum.h"
#include "garage/BattleCardInfo.h"
#include "foundation/RecordOrder.h"

namespace App::Cards {

CardInfo::CardInfo(const ICardInfo& card)
    : ID(card.GetId()), Level(card.GetLevel()), WeaponType(static_cast<SetupsScript::WeaponType>(card.GetCardType())),
      type(Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(WeaponType)->ActionType()) {}

// The argument's static type picks the constructor: a deck card passed as ICardInfo keeps its ID
// through the one above, while passed as BattleCardInfo it comes here. The action type is then
// copied as the deck card holds it, with no catalogue lookup.
CardInfo::CardInfo(const BattleCardInfo& card) : Level(card.Level), WeaponType(card.WeaponType), type(card.type) {}

bool CardInfo::Equals(const ICardInfo& cardInfo) const {
    return cardInfo.GetCardType() == static_cast<int>(WeaponType) && cardInfo.GetLevel() == Level;
}

std::string CardInfo::ToString() const { return engine::EnumName(WeaponType); }

int CardInfo::CompareTo(const CardInfo* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return FirstDifference({Compare(ID, other->ID), Compare(Level, other->Level),
                            Compare(static_cast<int>(WeaponType), static_cast<int>(other->WeaponType)),
                            Compare(static_cast<int>(type), static_cast<int>(other->type))});
}

std::vector<Library::Data::Property> CardInfo::Properties() {
    using Library::Data::Property;
    return {Property::Key("ID", &CardInfo::ID), Property::Of("Level", &CardInfo::Level),
            Property::Of("WeaponType", &CardInfo::WeaponType), Property::Of("type", &CardInfo::type)};
}

} // namespace App::Cards
