#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Achievements {

// Task kinds, one stored record each. The card-level kinds are found by their names
// ("CARDS_" + level + "_RANK_TAKEN"), so the spelling is part of the format.
VORREL_ENUM(TaskType, int32_t, NONE = 0, BATTLES_PLAYED = 1, BATTLES_WIN = 2, CARDS_OPENED = 3, CARDS_MERGED = 4,
            BOSS_WIN = 5, SMALL_CHEST_OPENED = 6, MEDIUM_SCEST_OPENED = 7, MEGA_CHEST_OPENED = 8, GIGA_CHEST_OPENED = 9,
            CARDS_1_RANK_TAKEN = 10, CARDS_2_RANK_TAKEN = 11, CARDS_3_RANK_TAKEN = 12, CARDS_4_RANK_TAKEN = 13,
            CARDS_5_RANK_TAKEN = 14, CARDS_6_RANK_TAKEN = 15, CARDS_7_RANK_TAKEN = 16, CARDS_8_RANK_TAKEN = 17,
            CARDS_9_RANK_TAKEN = 18, CARDS_10_RANK_TAKEN = 19, WIN_1_BATTLE = 20, OPEN_1_CHEST = 21, MERGE_2_CARDS = 22,
            PLAY_3_BATTLE = 23, TAKE_1_CHEST = 24, WIN_3_BATTLE = 25)

// Which kind of event advances a task (there is no 4).
VORREL_ENUM(TaskGroup, int32_t, NONE = 0, BATTLE_END = 1, CHEST_OPENED = 2, CHEST_TAKEN = 3, CARD_TAKEN = 5)

// A task's lifetime: DAY for daily tasks, ETERNAL for achievements.
VORREL_ENUM(TaskTimeSpan, int32_t, NONE = 0, DAY = 1, ETERNAL = 2)

VORREL_ENUM(PrizeType, int32_t, NONE = 0, MONEY = 1, SMALL_CHEST = 2, MEDIUM_CHEST = 3, MEGA_CHEST = 4, GIGA_CHEST = 5,
            DOUBLE_DAMAGE_BOOSTER = 6, FREEZE_BOOSTER = 7, BLOCK_FASTENER_BOOSTER = 8, CARD = 9)

} // namespace App::Achievements
