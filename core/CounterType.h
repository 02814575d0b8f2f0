#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace CodeBase::Infrastructure {

// The money and battle counters.
VORREL_ENUM(CounterType, int32_t, NONE = 0, DEFAULT_MONEY = 1, PREMIUM_MONEY = 2, POINTS = 3, BATTLES_WIN = 4,
            BATTLES_LOOSE = 5, BOSS_BATTLES_WIN = 6)

} // namespace CodeBase::Infrastructure
