/*
 * Defines the player's stored record: its fields with their starting values, and the list that
 * maps each field to a named column. A new field is stored only if it is also added to that list.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/CharacterType.h"
#include "core/data/RecordType.h"

namespace App::DAO {

// The single player row (table "VorrelData"); the money and battle counters live here.
class VorrelData final : public Library::Data::StoredRecord<VorrelData> {
public:
    static constexpr std::string_view FULL_NAME = "App.DAO.VorrelData";

    // A fresh object holds 0, so the ID must be set before the row is written under key 1.
    int32_t ID = 0; // 1 once written
    int64_t VorrelLevel = 0;
    int64_t DefaultMoney = 0; // soft money
    int64_t PremMoney = 0;    // premium money
    SetupsScript::CharacterType CharacterType = SetupsScript::CharacterType::NONE;
    // Boss wins have their own counter, so total wins are the sum: 7 here and 2 boss wins make 9.
    int64_t BattlesCountWin = 0; // won outside boss fights
    int64_t BossBattlesWinCount = 0;
    int64_t BattlesCountLoose = 0;

    static std::vector<Library::Data::Property> Properties() {
        using Library::Data::Property;
        // The level, money and battle counters declare a lower bound of 0; the key and the
        // character type declare none.
        return {Property::Key("ID", &VorrelData::ID),
                Property::Of("VorrelLevel", &VorrelData::VorrelLevel).AtLeast(0),
                Property::Of("DefaultMoney", &VorrelData::DefaultMoney).AtLeast(0),
                Property::Of("PremMoney", &VorrelData::PremMoney).AtLeast(0),
                Property::Of("CharacterType", &VorrelData::CharacterType),
                Property::Of("BattlesCountWin", &VorrelData::BattlesCountWin).AtLeast(0),
                Property::Of("BossBattlesWinCount", &VorrelData::BossBattlesWinCount).AtLeast(0),
                Property::Of("BattlesCountLoose", &VorrelData::BattlesCountLoose).AtLeast(0)};
    }
};

} // namespace App::DAO
