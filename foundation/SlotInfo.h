#pragma once
#include "progression/ChestTypes.h"

namespace App::DAO {

// One row per chest slot (table "SlotInfo"), keyed by the slot.
class SlotInfo {
public:
    Chests::ChestSlot ChestSlot = Chests::ChestSlot::NONE;
    Chests::ChestType ChestType = Chests::ChestType::NONE; // the kind of chest in the slot
    bool Empty = false;
};

} // namespace App::DAO
