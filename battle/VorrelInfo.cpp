/*
 * Gives a fighter's stats from the stored reference or, failing that, the creature logic.
 */
#include "battle/VorrelInfo.h"

#include "battle/IVorrel.h"

namespace App::Battle {

VorrelStatsHandler* VorrelInfo::Stats() const {
    if (StatsHandler) return StatsHandler;
    return Vorrel ? Vorrel->GetStatsHandler() : nullptr;
}

} // namespace App::Battle
