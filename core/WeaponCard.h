#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/ICardInfo.h"
#include "core/WeaponActionType.h"
#include "core/WeaponData.h"
#include "core/WeaponType.h"
#include "core/data/RecordType.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/Enum.h"

namespace App::Cards {

// What the two weapon-card tables share (the collection's "CardInfo" and the deck's
// "BattleCardInfo"): the four stored columns and the card's getters. Each table is its own
// record type, Self.
template <class Self>
class WeaponCard : public Library::Data::StoredRecord<Self>, public ICardInfo {
public:
    int32_t ID = 0; // the key; 0 until the record is first written
    int32_t Level = 0;
    SetupsScript::WeaponType WeaponType = SetupsScript::WeaponType::NONE;
    SetupsScript::WeaponActionType type = SetupsScript::WeaponActionType::NONE;

    int GetLevel() const override { return Level; }
    void SetLevel(int level) override { Level = level; }
    int GetCardType() const override { return static_cast<int>(WeaponType); }
    bool IsBathCard() const override { return false; }
    int GetId() const override { return ID; }
    // Same kind and level.
    bool Equals(const ICardInfo& cardInfo) const override {
        return cardInfo.GetCardType() == static_cast<int>(WeaponType) && cardInfo.GetLevel() == Level;
    }

    // The weapon kind's name, for example "BRUSH".
    std::string ToString() const { return engine::EnumName(WeaponType); }

    static std::vector<Library::Data::Property> Properties() {
        using Library::Data::Property;
        return {Property::Key("ID", &WeaponCard::ID), Property::Of("Level", &WeaponCard::Level).AtLeast(0),
                Property::Of("WeaponType", &WeaponCard::WeaponType), Property::Of("type", &WeaponCard::type)};
    }

protected:
    WeaponCard() = default;
    // Keeps the identity; the action type comes from the weapon catalogue, not from the source.
    explicit WeaponCard(const ICardInfo& card)
        : ID(card.GetId()), Level(card.GetLevel()),
          WeaponType(static_cast<SetupsScript::WeaponType>(card.GetCardType())),
          type(Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(WeaponType)->ActionType()) {}
    WeaponCard(int32_t level, SetupsScript::WeaponType weaponType, SetupsScript::WeaponActionType actionType)
        : Level(level), WeaponType(weaponType), type(actionType) {}
};

} // namespace App::Cards
