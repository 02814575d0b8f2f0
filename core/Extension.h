#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Tutorial {

// Screen features the tutorial unlocks; each is stored as 1 or 0 under its name. NONE and MERGE
// share their stored keys with the tutorial steps of the same names.
VORREL_ENUM(Extension, int32_t, NONE = 0, FIGHT = 1, BACK_TO_MAIN = 2, MERGE = 3, TACTICS = 4, FILTERS = 5,
            MERGE_TUTOR_END = 6, AUTO_BUILD_BUTTON = 7, WEAPON_COLLECTION_BUTTON = 8, BATH_COLLECTION_BUTTON = 9,
            BATTLE_PASS = 10, ACHIEVEMENTS = 11, X2_REWARD = 12)

} // namespace App::Tutorial
