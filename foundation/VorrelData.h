#pragma once
#include <cstdint>

#include "garage/CharacterType.h"

namespace App::DAO {

// The single player row (table "VorrelData"); the money and battle counters live here.
class VorrelData {
public:
    int32_t ID = 0; // 1 once written
    int64_t VorrelLevel = 0;
    int64_t DefaultMoney = 0; // soft money
    int64_t PremMoney = 0;    // premium money
    SetupsScript::CharacterType CharacterType = SetupsScript::CharacterType::NONE;
    int64_t BattlesCountWin = 0; // won outside boss fights
    int64_t BossBattlesWinCount = 0;
    int64_t BattlesCountLoose = 0;
};

} // namespace App::DAO
