#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/WeaponType.h"
#include "core/BathType.h"
#include "core/ChestTypes.h"

namespace App::SetupsScript {

// A loot group's weapon kinds, for the bosses' builds.
struct BossWeaponGroup {
    Chests::ChestWeaponGroupType groupType = Chests::ChestWeaponGroupType::GROUP_A;
    std::vector<WeaponType> cardsGroup;
};

struct BossBuild {
    Chests::ChestWeaponGroupType groupType = Chests::ChestWeaponGroupType::GROUP_A;
    int32_t chance = 0; // weight
};

struct BossLevelMod {
    int32_t level = 0;
    int64_t chance = 0; // weight
};

// One boss: its bath kind, the fixed level of its bath, and the weights of its build.
struct Boss {
    BathType bathType = BathType::NONE;
    int32_t bathLevel = 0;
    std::vector<BossBuild> bossBuilds;
    std::vector<BossLevelMod> _levelMods;
};

// The bosses' builds (settings "BossSettings"). Reading it rejects a list that lacks one of the boss
// baths BOSS_1 to BOSS_6, since each can become the current boss.
struct BossBuildSettings {
    std::vector<BossWeaponGroup> groups;
    std::vector<Boss> bosses;

    // The first row of the boss, or null.
    const Boss* GetBossWeapons(BathType bathType) const;
};

void from_json(const nlohmann::json& json, BossWeaponGroup& group);
void from_json(const nlohmann::json& json, BossBuild& build);
void from_json(const nlohmann::json& json, BossLevelMod& mod);
void from_json(const nlohmann::json& json, Boss& boss);
void from_json(const nlohmann::json& json, BossBuildSettings& settings);

} // namespace App::SetupsScript
