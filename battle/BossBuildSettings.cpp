/*
 * Looks up a boss's row by a scan from the front and checks that the six boss baths are listed.
 */
#include "battle/BossBuildSettings.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

const Boss* BossBuildSettings::GetBossWeapons(BathType bathType) const {
    for (const auto& boss : bosses)
        if (boss.bathType == bathType) return &boss;
    return nullptr;
}

void BossBuildSettings::Validate() const {
    for (BathType boss :
         {BathType::BOSS_1, BathType::BOSS_2, BathType::BOSS_3, BathType::BOSS_4, BathType::BOSS_5, BathType::BOSS_6}) {
        // Only presence is tested: a boss listed twice passes, and GetBossWeapons then gives the
        // earlier row.
        const bool listed =
            std::any_of(bosses.begin(), bosses.end(), [boss](const Boss& row) { return row.bathType == boss; });
        if (!listed) throw engine::DataError("", "bosses", engine::EnumName(boss) + " has no row");
    }
}

} // namespace App::SetupsScript
