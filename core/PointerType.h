#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Tutorial {

// How a tutorial step points at its target.
VORREL_ENUM(PointerType, int32_t, NONE = 0, HAND = 1, ARROW = 2, MASK = 3, WHOLE = 4, ARROW_AND_WHOLE = 5)

} // namespace App::Tutorial
