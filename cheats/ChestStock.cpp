/*
 * Changes the count in the first stored row of a chest kind and has the data service save the
 * rows; without such a row nothing is saved.
 */
#include "cheats/ChestStock.h"

#include <algorithm>
#include <limits>

#include "core/DataCollections.h"
#include "core/IDataService.h"
#include "engine/Log.h"

namespace Core::Cheats {

bool AddChestStock(CodeBase::Infrastructure::IDataService& data, App::Chests::ChestType type, int32_t amount) {
    auto chests = data.GetChestCollectionData()->ChestCollection;
    auto found = std::find_if(chests.begin(), chests.end(), [type](const auto& chest) { return chest->type == type; });
    if (found == chests.end()) {
        engine::Log::Warning("Cheats: the stored chests have no row of the kind " + engine::EnumName(type));
        return false;
    }
    // Summed in 64 bits so that the addition cannot overflow before the clamp: 2147483647 plus 5
    // stays 2147483647, and 3 plus -10 gives 0.
    const int64_t stock = static_cast<int64_t>((*found)->chestAmount) + amount;
    (*found)->chestAmount = static_cast<int32_t>(std::clamp<int64_t>(stock, 0, std::numeric_limits<int32_t>::max()));
    data.UpdateChestCollectionData();
    return true;
}

} // namespace Core::Cheats
