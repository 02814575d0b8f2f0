/*
 * Finds a booster kind's settings by a linear search; callers must handle null for an unlisted
 * kind.
 */
#include "progression/BoosterSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::Boosters {

const BoosterInfoSetup* BoosterSetup::GetBoosterInfoByType(BoosterType type) const {
    for (const auto& row : boosters)
        if (row.BoosterType() == type) return &row;
    return nullptr;
}

} // namespace App::Boosters
