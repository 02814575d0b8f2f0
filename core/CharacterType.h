#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::SetupsScript {

// The creature's skin.
VORREL_ENUM(CharacterType, int32_t, NONE = 0, BASIC_1 = 1, BASIC_2 = 2, BASIC_3 = 3, BASIC_4 = 4, BASIC_5 = 5,
            BASIC_6 = 6, BASIC_7 = 7, BASIC_8 = 8, BASIC_9 = 9, BOSS_1 = 10, BOSS_2 = 11, BOSS_3 = 12, BOSS_4 = 13,
            BOSS_5 = 14, BOSS_6 = 15, BASIC_10 = 16)

} // namespace App::SetupsScript
