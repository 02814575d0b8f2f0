/*
 * Forwards save and load requests to a SaveProgress and a LoadProgress, with the data service
 * given to Construct. Construct has to come before the first request, which otherwise throws
 * std::logic_error.
 */
#include "foundation/cloud/SavingHelper.h"

#include <stdexcept>

#include "foundation/cloud/LoadProgress.h"
#include "foundation/cloud/SaveProgress.h"
#include "sdk/cloud/CloudKeyValueStore.h"

namespace App {

// Only the address is kept, so the service has to outlive the requests made here.
void SavingHelper::Construct(ICloudDataSource& dataService) { _dataService = &dataService; }

void SavingHelper::OnEnable() {
    // A save still running on the replaced object lives on through its listener and timer.
    _saveProgress = std::make_shared<SaveProgress>();
    _loadProgress = std::make_shared<LoadProgress>();
}

void SavingHelper::SaveGame(OperationCompletedHandler completedHandler) {
    if (!_dataService) throw std::logic_error("SavingHelper has no data service: Construct was not called");
    _saveProgress->SaveGame(std::move(completedHandler), *_dataService);
}

void SavingHelper::LoadCloudData(OperationLoadDataCompletedHandler completedHandler) {
    if (!_dataService) throw std::logic_error("SavingHelper has no data service: Construct was not called");
    _loadProgress->LoadCloudData(std::move(completedHandler), *_dataService);
}

void SavingHelper::SaveEmptyJson() { sdk::CloudKeyValueStore::Get().SetString(DATA_KEY, ""); }

} // namespace App
