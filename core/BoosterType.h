#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Boosters {

// One-battle advantages; one stored record per kind except NONE.
VORREL_ENUM(BoosterType, int32_t, NONE = 0, DOUBLE_DAMAGE = 1, FREEZE = 2, BLOCK_FASTENER = 3)

// The look of a booster row.
VORREL_ENUM(BoosterState, int32_t, NONE = 0, NO_BUSTERS = 1, BUSTER_CHOSEN = 2, BUSTER_IN_HAND = 3)

} // namespace App::Boosters
