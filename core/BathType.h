#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::SetupsScript {

// The player's baths and the bosses' baths; every value carries a BathAttribute row.
VORREL_ENUM(BathType, int32_t, NONE = 0, BATH_TYPE_1 = 1, BATH_TYPE_2 = 2, BATH_TYPE_3 = 3, BATH_TYPE_4 = 4,
            BATH_TYPE_5 = 5, BATH_TYPE_6 = 6, BATH_TYPE_7 = 7, BATH_TYPE_8 = 8, BATH_TYPE_9 = 9, BATH_TYPE_10 = 10,
            BOSS_1 = 11, BOSS_2 = 12, BOSS_3 = 13, BOSS_4 = 14, BOSS_5 = 15, BOSS_6 = 16)

} // namespace App::SetupsScript
