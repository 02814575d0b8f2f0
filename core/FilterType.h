#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Dialogs::Merge {

// One set of values with three uses: a weapon kind's family, a card screen's filter tab, and the
// mount kind of a bath's mount slot.
VORREL_ENUM(FilterType, int32_t, NONE = 0, BATH = 1, CLOSE_DISTANCE = 2, LONG_DISTANCE = 3, DEFENCE = 4, ONE_ACTION = 5,
            ALL = 6, MOVEMENT = 7)

} // namespace App::Dialogs::Merge
