#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::SetupsScript {

// What a weapon does in battle; a bath mount takes only weapons of its own action type.
// There is no value 1.
VORREL_ENUM(WeaponActionType, int32_t, NONE = 0, ATTACK_LONG_DISTANCE = 2, DEFENCE = 3, ATTACK_CLOSE_DISTANCE = 4,
            ONE_ACTION = 5, ONE_ACTION_BOMB = 6, ONE_ACTION_HEAL = 7, ANTI_FREEZE = 8)

} // namespace App::SetupsScript
