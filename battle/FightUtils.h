#pragma once
#include <cstdint>
#include <map>

#include "core/BathType.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Battle {

// Won battles toward the next boss. The bosses come one after another, BOSS_1 to BOSS_6; each opens
// after its number of battles won since the last boss was beaten ("BATTLES_COUNT"). Once BOSS_6 is
// beaten the current boss has no row any more: every boss is beaten, none opens, and the numbers
// stay at the last boss's.
class FightUtils {
public:
    static constexpr const char* BATTLES_COUNT = "BATTLES_COUNT";
    static const std::map<SetupsScript::BathType, int64_t> FIGHTS_NEED_TO_OPEN;

    // One more won battle, except while the current tutorial step is BATTLE_TUTORIAL_END.
    static void OnCompleteBattle(CodeBase::Infrastructure::IDataService& dataService);
    // A boss was beaten: the count starts again from 0.
    static void OnCompleteBossBattle(CodeBase::Infrastructure::IDataService& dataService);
    // Enough won battles for the current boss (never once every boss is beaten).
    static bool BossBattleIsOpen(CodeBase::Infrastructure::IDataService& dataService);
    static int BattlesCount(CodeBase::Infrastructure::IDataService& dataService);
    // The won battles the current boss needs (BOSS_6's once every boss is beaten).
    static int64_t GetNeedFightsToOpen(CodeBase::Infrastructure::IDataService& dataService);
    // count ÷ needed; exactly 0 for no won battle.
    static float ProgressToOpen(CodeBase::Infrastructure::IDataService& dataService);
    // The current boss is past BOSS_6.
    static bool AllBossesBeaten(CodeBase::Infrastructure::IDataService& dataService);
};

} // namespace App::Battle
