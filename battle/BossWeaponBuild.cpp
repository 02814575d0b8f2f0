#include "battle/BossWeaponBuild.h"

#include <stdexcept>

#include "battle/BossBuildSettings.h"
#include "engine/assets/Settings.h"

namespace App::Battle {

// The boss settings are a resource loaded by name where a boss's level is needed.
BossWeaponBuild::BossWeaponBuild() : bossBuildSettings(&engine::Settings::Load<SetupsScript::BossBuildSettings>()) {}

int BossWeaponBuild::BossBathLevel(SetupsScript::BathType bathType) const {
    if (const auto* boss = bossBuildSettings->GetBossWeapons(bathType)) return boss->bathLevel;
    throw std::out_of_range("BossSettings has no boss row for " + engine::EnumName(bathType));
}

} // namespace App::Battle
