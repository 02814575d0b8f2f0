#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "foundation/cloud/ICloudDataSource.h"
#include "foundation/cloud/LoadProgress.h"
#include "foundation/cloud/SaveProgress.h"

namespace App {

// Copies the whole local store to the platform's cloud key-value store and back, on the player's
// request. The copy is one text under "DATA_SAVE": a JSON object from each record type's full name
// to the JSON text of its records, then "SavingHelper_save_time" with the save's UTC ticks.
// One save or load runs at a time in the whole program.
class SavingHelper : public engine::Component, public engine::Injectable<SavingHelper> {
public:
    static constexpr const char* DATA_KEY = "DATA_SAVE";
    static constexpr const char* SAVING_DATA_TIME_KEY = "SavingHelper_save_time";

    using OperationCompletedHandler = SaveProgress::OperationCompletedHandler;
    using OperationLoadDataCompletedHandler = LoadProgress::OperationLoadDataCompletedHandler;

    // Set while a save or a load runs.
    static inline bool InAction = false;

    void Construct(ICloudDataSource& dataService);

    void SaveGame(OperationCompletedHandler completedHandler);
    void LoadCloudData(OperationLoadDataCompletedHandler completedHandler);
    // Writes the empty text under "DATA_SAVE", without synchronising.
    void SaveEmptyJson();

protected:
    void OnEnable() override;

private:
    ICloudDataSource* _dataService = nullptr;
    std::shared_ptr<SaveProgress> _saveProgress = std::make_shared<SaveProgress>();
    std::shared_ptr<LoadProgress> _loadProgress = std::make_shared<LoadProgress>();
};

} // namespace App
