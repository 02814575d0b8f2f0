/*
 * Compares the stored chest rows with four fixed kinds at scene start and appends a row for each
 * kind not found. Construct must have run before Start, since both the settings and the data
 * service are reached through the pointers it sets.
 */
#include "progression/chests/ChestCollection.h"

namespace App::Chests {

void ChestCollection::Construct(const ChestSetup& chestSetup, CodeBase::Infrastructure::IDataService& dataService) {
    _chestSetup = &chestSetup;
    _dataService = &dataService;
}

void ChestCollection::Start() {
    if (!_dataService) return; // a scene that was never injected
    const auto& chests = _dataService->GetChestCollectionData()->ChestCollection;
    for (ChestType type : {ChestType::MINI, ChestType::MEDIUM, ChestType::MEGA, ChestType::GIGA}) {
        bool stored = false;
        for (const auto& row : chests) stored = stored || row->type == type;
        // Appending waits until the scan is over, because growing the list inside it could
        // invalidate the loop's iterators.
        if (!stored) AddChestData(type);
    }
}

void ChestCollection::AddChestData(ChestType type) {
    auto row = std::make_shared<DAO::ChestInfo>();
    row->type = type;
    row->readyTimeMinutes = GetReadyChestTime(type);
    // A kind without settings still gets its row, with 0 minutes and the default card amount.
    if (const auto* characteristic = _chestSetup->GetChestCharacteristic(type))
        row->cardAmount = characteristic->trophyCount;
    _dataService->GetChestCollectionData()->ChestCollection.push_back(row);
    _dataService->UpdateChestCollectionData();
}

int ChestCollection::GetReadyChestTime(ChestType type) const {
    const auto* characteristic = _chestSetup->GetChestCharacteristic(type);
    return characteristic ? characteristic->readyTimeMinutes : 0;
}

} // namespace App::Chests
