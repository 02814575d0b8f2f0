#pragma once
#include <cstdint>

#include "progression/BoosterType.h"

namespace App::DAO {

// One row per booster kind (table "BoosterInfo"), keyed by the kind.
class BoosterInfo {
public:
    Boosters::BoosterType BoosterType = Boosters::BoosterType::NONE;
    int32_t BoosterAmount = 0; // owned
    bool isChosen = false;     // chosen for the next fight
};

} // namespace App::DAO
