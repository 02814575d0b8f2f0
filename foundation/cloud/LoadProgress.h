#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/cloud/ICloudDataSource.h"
#include "foundation/cloud/SynchronizeTimeout.h"
#include "sdk/cloud/CloudKeyValueStore.h"

namespace App {

// One cloud load: synchronise, read the copy under "DATA_SAVE", check it whole and hand its records
// over. Only a copy brought by a successful synchronisation is handed over; one that has not answered
// in SynchronizeTimeout::TIMEOUT_SECONDS counts as failed.
class LoadProgress : public std::enable_shared_from_this<LoadProgress> {
public:
    // The records to apply, or none: no copy in the cloud, a failed synchronisation, or a copy that
    // does not fit the store (logged).
    using OperationLoadDataCompletedHandler = std::function<void(const std::optional<Library::Data::DataMap>& data)>;

    // Ignored, without a call back, while another save or load runs.
    void LoadCloudData(OperationLoadDataCompletedHandler completeDataHandler, ICloudDataSource& dataService);

    // The copy read back against the store's record types (full names matched ignoring letter
    // case; the save time skipped). Members that are no record type and record properties that the
    // type lacks are skipped with a warning. Any part that does not fit (not JSON, a number out of
    // range, a record whose value does not fit its property) throws std::invalid_argument naming it.
    static Library::Data::DataMap DeserializeData(const std::string& text,
                                                  const std::vector<const Library::Data::RecordType*>& types);

private:
    void OnSynchronize(const sdk::SynchronizeResult& result);
    void Deliver(const std::optional<Library::Data::DataMap>& data);

    OperationLoadDataCompletedHandler _completeDataHandler;
    std::vector<const Library::Data::RecordType*> _types;
    int64_t _awaitedRequest = 0;
    sdk::CloudKeyValueStore::ListenerId _listener = 0;
    SynchronizeTimeout _timeout;
};

} // namespace App
