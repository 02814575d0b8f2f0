#include "garage/MergeCostSetup.h"

#include <stdexcept>
#include <string>

#include "engine/assets/JsonFields.h"

namespace App::Dialogs::Merge {

int64_t MergeCostSetup::GetMergeCostByLevel(int level) const {
    for (const auto& row : mergeCostValues)
        if (row.GetCardLevel() == level) return row.GetCostValue();
    throw std::out_of_range("MergeCostSetup has no price for card level " + std::to_string(level));
}

void from_json(const nlohmann::json& json, MergeCost& cost) {
    engine::ReadField(json, "_cardLevel", cost._cardLevel);
    engine::ReadField(json, "_costValue", cost._costValue);
}

void from_json(const nlohmann::json& json, MergeCostSetup& setup) {
    engine::ReadField(json, "mergeCostValues", setup.mergeCostValues);
}

} // namespace App::Dialogs::Merge
