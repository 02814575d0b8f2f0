#pragma once
#include <cstdint>
#include <vector>

#include "core/BathType.h"
#include "core/ChestTypes.h"
#include "core/LevelMod.h"
#include "core/WeaponType.h"
#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// A loot group's weapon kinds, for the bosses' builds.
struct BossWeaponGroup {
    Chests::ChestWeaponGroupType groupType = Chests::ChestWeaponGroupType::GROUP_A;
    std::vector<WeaponType> cardsGroup;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("groupType", &BossWeaponGroup::groupType),
                                  engine::Field("cardsGroup", &BossWeaponGroup::cardsGroup));
    }
};

struct BossBuild {
    Chests::ChestWeaponGroupType groupType = Chests::ChestWeaponGroupType::GROUP_A;
    int32_t chance = 0; // weight

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("groupType", &BossBuild::groupType),
                                  engine::Field("chance", &BossBuild::chance));
    }
};

// A boss's bath level and its weight: the same row as the chests' levels.
using BossLevelMod = Chests::LevelMod;

// One boss: its bath kind, the fixed level of its bath, and the weights of its build.
struct Boss {
    BathType bathType = BathType::NONE;
    int32_t bathLevel = 0;
    std::vector<BossBuild> bossBuilds;
    std::vector<BossLevelMod> _levelMods;

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("bathType", &Boss::bathType), engine::Field("bathLevel", &Boss::bathLevel),
            engine::Field("bossBuilds", &Boss::bossBuilds), engine::Field("_levelMods", &Boss::_levelMods));
    }
};

// The bosses' builds (settings "BossSettings"). Reading it rejects a list that lacks one of the boss
// baths BOSS_1 to BOSS_6, since each can become the current boss.
struct BossBuildSettings {
    static constexpr const char* NAME = "BossSettings"; // settings/BossSettings.json

    std::vector<BossWeaponGroup> groups;
    std::vector<Boss> bosses;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("groups", &BossBuildSettings::groups),
                                  engine::Field("bosses", &BossBuildSettings::bosses));
    }
    void Validate() const;
    // The first row of the boss, or null.
    const Boss* GetBossWeapons(BathType bathType) const;
};

} // namespace App::SetupsScript
