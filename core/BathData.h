#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/BathType.h"
#include "core/ICardInfo.h"
#include "core/data/RecordType.h"

namespace App::DAO {

// The bath the player takes into battle (table "BathData", one row); also a bath card.
class BathData : public Library::Data::StoredRecord<BathData>, public ICardInfo {
public:
    static constexpr std::string_view FULL_NAME = "App.DAO.BathData";

    int32_t ID = 0;
    SetupsScript::BathType VorrelBathType = SetupsScript::BathType::NONE;
    int32_t Level = 0;
    // Not stored.
    bool InUseForBattle = false;

    BathData() = default;
    // A copy of the kind and level, as a new record (ID 0) not in use for battle; so is a copy of a
    // BathInCollectionData.
    BathData(const BathData& other);
    // The card's id, kind and level; in use for battle.
    explicit BathData(const ICardInfo& card);
    BathData& operator=(const BathData&) = delete;

    // Takes the other bath's kind and level and marks this one in use; the ID stays, so writing it
    // replaces the one stored row.
    void SetData(const BathData& other);

    bool IsInUseForBattle() const override { return InUseForBattle; }
    void SetIsInUseForBattle(bool isUse) override { InUseForBattle = isUse; }
    int GetLevel() const override { return Level; }
    void SetLevel(int level) override { Level = level; }
    int GetCardType() const override { return static_cast<int>(VorrelBathType); }
    bool IsBathCard() const override { return true; }
    int GetId() const override { return ID; }
    bool Equals(const ICardInfo& cardInfo) const override;
    bool Equals(const BathData& other) const;

    // The bath kind's name, for example "BATH_TYPE_10".
    std::string ToString() const;
    // 0 for this same object, 1 for none; else by ID, bath kind, Level (-1, 0 or 1).
    int CompareTo(const BathData* other) const;

    static std::vector<Library::Data::Property> Properties();
};

} // namespace App::DAO
