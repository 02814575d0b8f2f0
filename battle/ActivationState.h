#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Battle {

// The stage of a fight at which a mounted item acts; each weapon template sets its item's stage.
// The fight starts items in the order BEFORE_TIMER, UNTIL_MOVING, BEFORE_MOVING, then the bath
// items, then CLOSE_DISTANCE; NONE, ANTI_FREEZE and AFTER_CLOSE_DISTANCE are never started by it.
VORREL_ENUM(ActivationState, int32_t, NONE = 0, BEFORE_TIMER = 1, BEFORE_MOVING = 2, UNTIL_MOVING = 3, ANTI_FREEZE = 4,
            CLOSE_DISTANCE = 5, AFTER_CLOSE_DISTANCE = 6)

} // namespace App::Battle
