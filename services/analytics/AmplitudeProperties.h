#pragma once
#include "engine/Enum.h"

namespace App::Analytics {

// The vocabulary of analytics properties: every member reaches the analytics services as its name.

// The keys the service adds to every event.
VORREL_ENUM(AmplitudeCommonProperties, int, None = 0, day_count = 1, session_count = 2)

// Property keys.
VORREL_ENUM(AmplitudePlacement, int, NONE = 0, placement = 1, bath_id = 2, result = 3, type = 4, id = 5, lvl = 6,
            source = 7)

// Property values, and the placements of rewarded videos (battle, show_enemy_cards, free_chest, chest_timer).
VORREL_ENUM(AmplitudePlacementProperty, int, NONE = 0, add_card = 1, free_chest = 2, show_enemy_cards = 3,
            change_enemy = 4, chest_timer = 5, icon = 6, shade = 7, basic = 8, big = 9, special = 10, Ok = 11,
            battle = 12, back = 13, win = 14, loose = 15, leave = 16, garage = 17, main = 18, usual = 19, boss = 20,
            result_screen = 21, draw = 22, home = 23)

} // namespace App::Analytics
