#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace App::Chests {

// The names reach stored keys and analytics properties.

// The chest kinds; DAILY is the free daily chest, which never enters a slot.
VORREL_ENUM(ChestType, int32_t, NONE = 0, MINI = 1, MEDIUM = 2, MEGA = 3, GIGA = 4, DAILY = 5)

// The four chest slots of the main scene; NONE is the daily chest's slot value.
VORREL_ENUM(ChestSlot, int32_t, NONE = 0, SLOT_1 = 1, SLOT_2 = 2, SLOT_3 = 3, SLOT_4 = 4)

// A chest's stored state per kind and slot; WAIT_ON_LOCATION is never written and reads like NONE.
VORREL_ENUM(ChestState, int32_t, NONE = 0, WAIT = 1, READY = 2, OPENED = 3, WAIT_ON_LOCATION = 4)

// Loot group ids, shared by chest loot, enemy bath weights and boss builds.
VORREL_ENUM(ChestWeaponGroupType, int32_t, GROUP_A = 0, GROUP_B = 1, GROUP_C = 2, GROUP_D = 3, GROUP_E = 4)

} // namespace App::Chests
