#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::SetupsScript {

// The weapon kinds, which are also the kinds of weapon cards. The numbers are stored in card
// records; 14, 15 and 20 are not used.
VORREL_ENUM(WeaponType, int32_t, NONE = 0, BRUSH = 1, PADDLE = 2, BLASTER = 3, WATER_FOUNTAIN = 4, RIFLE = 5, BOW = 6,
            BOTTLE_MACHINE_GUN = 7, BOTTLE_GUN = 8, CATAPULT = 9, TEST_TUBE_GUN = 10, MOP = 11, SNAKE_TUBE = 12,
            UMBRELLA = 13, BOBBER = 16, LIFEBUOY = 17, FLOAT_BELT = 18, TUBE = 19, BOMB_ILLNESS = 21, SHOWER = 22,
            MINA_BOMB = 23)

} // namespace App::SetupsScript
