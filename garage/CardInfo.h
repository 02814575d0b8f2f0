#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/WeaponType.h"
#include "foundation/data/RecordType.h"
#include "garage/ICardInfo.h"
#include "garage/WeaponActionType.h"

namespace App::Cards {

class BattleCardInfo;

// A weapon card of the collection; one row of the table "CardInfo". A card keeps its ID when it
// moves between the collection and the deck, so an ID names one weapon card among both.
class CardInfo final : public Library::Data::StoredRecord<CardInfo>, public ICardInfo {
public:
    static constexpr std::string_view FULL_NAME = "App.Cards.CardInfo";

    int32_t ID = 0; // the key; 0 until the record is first written
    int32_t Level = 0;
    SetupsScript::WeaponType WeaponType = SetupsScript::WeaponType::NONE;
    SetupsScript::WeaponActionType type = SetupsScript::WeaponActionType::NONE;

    CardInfo() = default;
    // Keeps the identity; the action type comes from the weapon catalogue, not from the source.
    explicit CardInfo(const ICardInfo& card);
    CardInfo(const CardInfo& card) : CardInfo(static_cast<const ICardInfo&>(card)) {}
    // A new card of the same kind and level: ID 0, so the store gives it a fresh key.
    explicit CardInfo(const BattleCardInfo& card);
    CardInfo& operator=(const CardInfo&) = delete;

    bool IsInUseForBattle() const override { return false; }
    void SetIsInUseForBattle(bool) override {}
    int GetLevel() const override { return Level; }
    void SetLevel(int level) override { Level = level; }
    int GetCardType() const override { return static_cast<int>(WeaponType); }
    bool IsBathCard() const override { return false; }
    int GetId() const override { return ID; }
    bool Equals(const ICardInfo& cardInfo) const override;

    // The weapon kind's name, for example "BRUSH".
    std::string ToString() const;
    // 0 for this same object, 1 for none; else by ID, Level, WeaponType, type (-1, 0 or 1).
    int CompareTo(const CardInfo* other) const;

    static std::vector<Library::Data::Property> Properties();
};

} // namespace App::Cards
