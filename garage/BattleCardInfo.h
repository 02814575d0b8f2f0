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

class CardInfo;

// A weapon card of the battle deck; one row of the table "BattleCardInfo", with the columns of
// CardInfo.
class BattleCardInfo final : public Library::Data::StoredRecord<BattleCardInfo>, public ICardInfo {
public:
    static constexpr std::string_view FULL_NAME = "App.Cards.BattleCardInfo";

    int32_t ID = 0; // the key; 0 until the record is first written
    int32_t Level = 0;
    SetupsScript::WeaponType WeaponType = SetupsScript::WeaponType::NONE;
    SetupsScript::WeaponActionType type = SetupsScript::WeaponActionType::NONE;

    BattleCardInfo() = default;
    // Keeps the identity; the action type comes from the weapon catalogue, not from the source.
    explicit BattleCardInfo(const ICardInfo& card);
    BattleCardInfo(const BattleCardInfo& card) : BattleCardInfo(static_cast<const ICardInfo&>(card)) {}
    BattleCardInfo& operator=(const BattleCardInfo&) = delete;

    bool IsInUseForBattle() const override { return true; }
    void SetIsInUseForBattle(bool) override {}
    int GetLevel() const override { return Level; }
    void SetLevel(int level) override { Level = level; }
    int GetCardType() const override { return static_cast<int>(WeaponType); }
    bool IsBathCard() const override { return false; }
    int GetId() const override { return ID; }
    bool Equals(const ICardInfo& cardInfo) const override;
    bool Equals(const CardInfo& cardInfo) const;

    // The weapon kind's name, for example "BRUSH".
    std::string ToString() const;
    // 0 for this same object, 1 for none; else by ID, level, card type (-1, 0 or 1). Two distinct
    // cards equal in all three are then ordered by action type.
    int CompareTo(const ICardInfo* other) const;

    static std::vector<Library::Data::Property> Properties();
};

} // namespace App::Cards
