#include "progression/BoosterSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::Boosters {

const BoosterInfoSetup* BoosterSetup::GetBoosterInfoByType(BoosterType type) const {
    for (const auto& row : boosters)
        if (row.BoosterType() == type) return &row;
    return nullptr;
}

void from_json(const nlohmann::json& json, BoosterInfoSetup& row) {
    engine::ReadField(json, "boosterType", row.boosterType);
    engine::ReadField(json, "boosterCost", row.boosterCost);
    engine::ReadField(json, "boosterIcon", row.boosterIcon);
    engine::ReadField(json, "boosterTitle", row.boosterTitle);
}

void from_json(const nlohmann::json& json, BoosterSetup& setup) {
    engine::ReadField(json, "_winsToUnlockBoosters", setup._winsToUnlockBoosters);
    engine::ReadField(json, "boosters", setup.boosters);
}

} // namespace App::Boosters
