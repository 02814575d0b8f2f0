#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/WeaponType.h"
#include "core/BathType.h"
#include "core/ChestTypes.h"

namespace App::Chests {

// A loot group: the weapon kinds and bath kinds a chest of that group can yield.
class ChestLootGroup {
public:
    ::App::Chests::ChestWeaponGroupType ChestWeaponGroupType() const { return _chestWeaponGroupType; }
    std::vector<SetupsScript::WeaponType> weaponsGroup;
    std::vector<SetupsScript::BathType> bathsGroup;

    const std::vector<SetupsScript::WeaponType>& GetGroup() const { return weaponsGroup; }
    const std::vector<SetupsScript::BathType>& GetBathsGroup() const { return bathsGroup; }

private:
    friend void from_json(const nlohmann::json& json, ChestLootGroup& group);
    ::App::Chests::ChestWeaponGroupType _chestWeaponGroupType = ::App::Chests::ChestWeaponGroupType::GROUP_A;
};

struct ChestGroup {
    ChestWeaponGroupType type = ChestWeaponGroupType::GROUP_A;
    int64_t chance = 0; // weight
};

struct LevelMod {
    int level = 0;
    int64_t chance = 0; // weight
};

// One chest kind's loot: group weights and level weights. Settings with an empty list are rejected
// when they are read.
class Chest {
public:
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
    friend void from_json(const nlohmann::json& json, Chest& chest);
    std::vector<ChestGroup> _chestGroups;
    std::vector<LevelMod> _levelMods;
};

struct ChestSetting {
    std::vector<Chest> chests;

    // The first entry of the kind, or nothing.
    const Chest* GetChestSetting(ChestType type) const;
};

// The loot settings of the chests.
struct ChestSettings {
    std::vector<ChestLootGroup> groups;
    ChestSetting chests;

    const Chest* GetSetting(ChestType type) const { return chests.GetChestSetting(type); }
    // The first group with that id, or nothing.
    const ChestLootGroup* GetChestLootGroup(ChestWeaponGroupType type) const;
};

void from_json(const nlohmann::json& json, ChestLootGroup& group);
void from_json(const nlohmann::json& json, ChestGroup& group);
void from_json(const nlohmann::json& json, LevelMod& mod);
void from_json(const nlohmann::json& json, Chest& chest);
void from_json(const nlohmann::json& json, ChestSetting& setting);
void from_json(const nlohmann::json& json, ChestSettings& settings);

} // namespace App::Chests
