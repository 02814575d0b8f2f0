/*
 * Finds the chest kind's row or appends one, then raises its count and saves the table.
 */
#include "foundation/ChestGrant.h"

#include <memory>

#include "core/ChestInfo.h"
#include "core/ChestSetup.h"
#include "core/IDataService.h"

namespace App::Chests {

void GrantChests(CodeBase::Infrastructure::IDataService& dataService, ChestType type, int amount,
                 const ChestSetup* setup) {
    // Relies on the enum's order, and leaves before the collection is touched or saved.
    if (type < ChestType::MINI || type > ChestType::GIGA) return;
    auto& chests = dataService.GetChestCollectionData()->ChestCollection;
    if (!chests.HasList()) chests = DAO::RecordList<DAO::ChestInfo>();
    std::shared_ptr<DAO::ChestInfo> row;
    for (auto& chest : chests)
        if (chest->type == type) {
            row = chest;
            break;
        }
    if (!row) {
        row = std::make_shared<DAO::ChestInfo>();
        row->type = type;
        // Without a setup, or without an entry for the kind, the minutes and card count stay 0. A
        // row that already exists is not refreshed from the setup.
        if (const auto* characteristic = setup ? setup->GetChestCharacteristic(type) : nullptr) {
            row->readyTimeMinutes = characteristic->readyTimeMinutes;
            row->cardAmount = characteristic->trophyCount;
        }
        chests.push_back(row);
    }
    row->chestAmount += amount;
    dataService.UpdateChestCollectionData();
}

} // namespace App::Chests
