/*
 * Builds a battle deck card from another card, compares it with others and maps its fields to
 * table columns. Copying goes through the converting constructor here, so a copy derives its
 * action type again. Equality looks at kind and level without the ID, while ordering starts with
 * the ID, so two equal cards can still sort apart.
 */
#include "garage/BattleCardInfo.h"

#include "battle/WeaponData.h"
#include "engine/Enum.h"
#include "garage/CardInfo.h"
#include "foundation/RecordOrder.h"

namespace App::Cards {

// `type` is declared after WeaponType and so initialized after it, which lets the lookup use the
// kind just set. The kind must have a catalogue row, as the result is dereferenced at once.
BattleCardInfo::BattleCardInfo(const ICardInfo& card)
    : ID(card.GetId()), Level(card.GetLevel()), WeaponType(static_cast<SetupsScript::WeaponType>(card.GetCardType())),
      type(Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(WeaponType)->ActionType()) {}

bool BattleCardInfo::Equals(const ICardInfo& cardInfo) const {
    return cardInfo.GetCardType() == static_cast<int>(WeaponType) && cardInfo.GetLevel() == Level;
}

bool BattleCardInfo::Equals(const CardInfo& cardInfo) const {
    return cardInfo.WeaponType == WeaponType && cardInfo.Level == Level;
}

std::string BattleCardInfo::ToString() const { return engine::EnumName(WeaponType); }

int BattleCardInfo::CompareTo(const ICardInfo* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    int order = FirstDifference({Compare(ID, other->GetId()), Compare(Level, other->GetLevel()),
                                 Compare(static_cast<int>(WeaponType), other->GetCardType())});
    if (order != 0) return order;
    // ICardInfo has no action type, so this last tie-break needs another BattleCardInfo; against a
    // different card class the result stays 0.
    const auto* deckCard = dynamic_cast<const BattleCardInfo*>(other);
    return deckCard ? Compare(static_cast<int>(type), static_cast<int>(deckCard->type)) : 0;
}

std::vector<Library::Data::Property> BattleCardInfo::Properties() {
    using Library::Data::Property;
    return {Property::Key("ID", &BattleCardInfo::ID), Property::Of("Level", &BattleCardInfo::Level),
            Property::Of("WeaponType", &BattleCardInfo::WeaponType), Property::Of("type", &BattleCardInfo::type)};
}

} // namespace App::Cards
