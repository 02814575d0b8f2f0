/*
 * Finds a merge price by a linear scan of the configured rows, so they need not be sorted and
 * levels may have gaps.
 */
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

} // namespace App::Dialogs::Merge
