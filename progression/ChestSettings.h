#pragma once
#include <cstdint>
#include <vector>

#include "core/BathType.h"
#include "core/ChestTypes.h"
#include "core/LevelMod.h"
#include "core/WeaponType.h"
#include "engine/assets/FieldTable.h"

namespace App::Chests {

// A loot group: the weapon kinds and bath kinds a chest of that group can yield.
class ChestLootGroup {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_chestWeaponGroupType", &ChestLootGroup::_chestWeaponGroupType),
                                  engine::Field("weaponsGroup", &ChestLootGroup::weaponsGroup),
                                  engine::Field("bathsGroup", &ChestLootGroup::bathsGroup));
    }

    ::App::Chests::ChestWeaponGroupType ChestWeaponGroupType() const { return _chestWeaponGroupType; }
    std::vector<SetupsScript::WeaponType> weaponsGroup;
    std::vector<SetupsScript::BathType> bathsGroup;

    const std::vector<SetupsScript::WeaponType>& GetGroup() const { return weaponsGroup; }
    const std::vector<SetupsScript::BathType>& GetBathsGroup() const { return bathsGroup; }

private:
    ::App::Chests::ChestWeaponGroupType _chestWeaponGroupType = ::App::Chests::ChestWeaponGroupType::GROUP_A;
};

struct ChestGroup {
    ChestWeaponGroupType type = ChestWeaponGroupType::GROUP_A;
    int64_t chance = 0; // weight

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("type", &ChestGroup::type),
                                  engine::Field("chance", &ChestGroup::chance));
    }
};

// One chest kind's loot: group weights and level weights. Settings with an empty list are rejected
// when they are read.
class Chest {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("type", &Chest::type),
                                  engine::Field("_chestGroups", &Chest::_chestGroups),
                                  engine::Field("_levelMods", &Chest::_levelMods));
    }
    void Validate() const;

    ChestType type = ChestType::NONE;

    const std::vector<ChestGroup>& ChestGroups() const { return _chestGroups; }
    const std::vector<LevelMod>& LevelMods() const { return _levelMods; }

    // Weighted picks with the engine's random float in [0, total].
    const ChestGroup& RandomizeGroup() const;
    int RandomizeLevel() const;
    // The weighted walk: the first row whose running total, as a float, is greater than the roll;
    // row 0 when none is.
    static int Count(float roll, const std::vector<ChestGroup>& rows);
    static int CountLevel(float roll, const std::vector<LevelMod>& rows);

private:
    std::vector<ChestGroup> _chestGroups;
    std::vector<LevelMod> _levelMods;
};

struct ChestSetting {
    std::vector<Chest> chests;

    // The first entry of the kind, or nothing.
    const Chest* GetChestSetting(ChestType type) const;

    static constexpr auto Fields() { return engine::JsonFields(engine::Field("chests", &ChestSetting::chests)); }
};

// The loot settings of the chests.
struct ChestSettings {
    static constexpr const char* NAME = "ChestSettings"; // settings/ChestSettings.json

    std::vector<ChestLootGroup> groups;
    ChestSetting chests;

    const Chest* GetSetting(ChestType type) const { return chests.GetChestSetting(type); }
    // The first group with that id, or nothing.
    const ChestLootGroup* GetChestLootGroup(ChestWeaponGroupType type) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("groups", &ChestSettings::groups),
                                  engine::Field("chests", &ChestSettings::chests));
    }
};

} // namespace App::Chests
