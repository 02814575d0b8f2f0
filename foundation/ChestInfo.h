#pragma once
#include <cstdint>

#include "progression/ChestTypes.h"

namespace App::DAO {

// One row per chest kind (table "ChestInfo"), keyed by the kind.
class ChestInfo {
public:
    Chests::ChestType type = Chests::ChestType::NONE;
    int32_t chestAmount = 0;      // chests of this kind waiting to be put into a slot
    int32_t readyTimeMinutes = 0; // minutes a chest of this kind takes to unlock
    int32_t cardAmount = 0;
    bool canOpen = false;
    bool onLocation = false; // set when a chest of this kind is taken into a slot
};

} // namespace App::DAO
