#include "battle/BossBuildSettings.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

void from_json(const nlohmann::json& json, BossWeaponGroup& group) {
    engine::ReadField(json, "groupType", group.groupType);
    engine::ReadField(json, "cardsGroup", group.cardsGroup);
}

void from_json(const nlohmann::json& json, BossBuild& build) {
    engine::ReadField(json, "groupType", build.groupType);
    engine::ReadField(json, "chance", build.chance);
}

void from_json(const nlohmann::json& json, BossLevelMod& mod) {
    engine::ReadField(json, "level", mod.level);
    engine::ReadField(json, "chance", mod.chance);
}

void from_json(const nlohmann::json& json, Boss& boss) {
    engine::ReadField(json, "bathType", boss.bathType);
    engine::ReadField(json, "bathLevel", boss.bathLevel);
    engine::ReadField(json, "bossBuilds", boss.bossBuilds);
    engine::ReadField(json, "_levelMods", boss._levelMods);
}

const Boss* BossBuildSettings::GetBossWeapons(BathType bathType) const {
    for (const auto& boss : bosses)
        if (boss.bathType == bathType) return &boss;
    return nullptr;
}

void from_json(const nlohmann::json& json, BossBuildSettings& settings) {
    engine::ReadField(json, "groups", settings.groups);
    engine::ReadField(json, "bosses", settings.bosses);
    for (BathType boss : {BathType::BOSS_1, BathType::BOSS_2, BathType::BOSS_3, BathType::BOSS_4, BathType::BOSS_5,
                          BathType::BOSS_6}) {
        const bool listed = std::any_of(settings.bosses.begin(), settings.bosses.end(),
                                        [boss](const Boss& row) { return row.bathType == boss; });
        if (!listed) throw engine::DataError("", "bosses", engine::EnumName(boss) + " has no row");
    }
}

} // namespace App::SetupsScript
