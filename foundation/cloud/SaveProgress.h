#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/cloud/ICloudDataSource.h"
#include "foundation/cloud/SynchronizeTimeout.h"
#include "sdk/cloud/CloudKeyValueStore.h"

namespace App {

// One cloud save: the store's copy is written under "DATA_SAVE" between two synchronisations, and
// the save reports its result once the synchronisation after the write has completed, or false when
// it has not answered in SynchronizeTimeout::TIMEOUT_SECONDS.
class SaveProgress : public std::enable_shared_from_this<SaveProgress> {
public:
    using OperationCompletedHandler = std::function<void(bool success)>;
    static constexpr const char* SAVING_DATA_TIME_KEY = "SavingHelper_save_time";

    // While another save or load runs, reports false at once and leaves that one alone.
    void SaveGame(OperationCompletedHandler completeHandler, ICloudDataSource& dataService);

    // The copy's text: a JSON object with one member per record type (its full name, holding the
    // JSON text of its records), then the save time in UTC ticks. Throws when a text is not UTF-8.
    static std::string SerializeSavingData(const Library::Data::DataMap& data, int64_t utcTicks);

private:
    void OnSynchronize(const sdk::SynchronizeResult& result);
    void Finish(bool success);

    OperationCompletedHandler _completeHandler;
    int64_t _awaitedRequest = 0;
    sdk::CloudKeyValueStore::ListenerId _listener = 0;
    SynchronizeTimeout _timeout;
};

} // namespace App
