#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Battle {

// The kinds of battle; the battle game state asks for BOSS or RANDOM, nothing asks for ONLINE.
VORREL_ENUM(BattleType, int32_t, NONE = 0, RANDOM = 1, BOSS = 2, ONLINE = 3)

} // namespace App::Battle
