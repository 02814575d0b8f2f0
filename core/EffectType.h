#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Effects {

// The effects shown on a fighter's bath.
VORREL_ENUM(EffectType, int32_t, NONE = 0, BOMB = 1, HEAL = 2)

} // namespace App::Effects
