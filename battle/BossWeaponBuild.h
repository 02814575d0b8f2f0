#pragma once
#include "core/BathType.h"

namespace App::SetupsScript {
struct BossBuildSettings;
}

namespace App::Battle {

// Reads the bosses' fixed bath levels from the boss settings ("BossSettings"), whenever the
// enemy's level is asked for in a boss fight.
class BossWeaponBuild {
public:
    BossWeaponBuild();

    // The level of the first listed row of the boss; a kind without a row (none past BOSS_6) is a
    // std::out_of_range naming it.
    int BossBathLevel(SetupsScript::BathType bathType) const;
    // Only marks the accessor disposed: it holds nothing to release.
    void Dispose() { disposed = true; }

private:
    bool disposed = false;
    const SetupsScript::BossBuildSettings* bossBuildSettings;
};

} // namespace App::Battle
