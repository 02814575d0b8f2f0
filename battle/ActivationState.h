#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Battle {

// The stage of a fight at which a mounted item acts. The fight starts BEFORE_TIMER, UNTIL_MOVING and
// BEFORE_MOVING items, then the bath items, then CLOSE_DISTANCE ones; NONE, ANTI_FREEZE and
// AFTER_CLOSE_DISTANCE items are never started by the fight.
VORREL_ENUM(ActivationState, int32_t,
    NONE = 0, BEFORE_TIMER = 1, BEFORE_MOVING = 2, UNTIL_MOVING = 3, ANTI_FREEZE = 4, CLOSE_DISTANCE = 5,
    AFTER_CLOSE_DISTANCE = 6)

} // namespace App::Battle
