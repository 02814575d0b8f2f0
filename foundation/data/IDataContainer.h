#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/Record.h"
#include "core/data/RecordType.h"
#include "core/data/SqlValue.h"

namespace Library::Data {

// Where the store's records are kept on the device. Writes are queued and made later, in order;
// every operation works on the record's own run-time type.
class IDataContainer {
public:
    virtual ~IDataContainer() = default;

    // Empties the whole table of the record's type.
    virtual void DeleteDataFromTable(const Record& dataObject) = 0;
    // Inserts the record or replaces the row with the same key.
    virtual void Save(const Record& dataObject) = 0;
    // Deletes the row with the record's key.
    virtual void Delete(const Record& dataObject) = 0;
    // Deletes the rows whose key is greater (or, when `greater` is false, less) than the record's,
    // restricted further by column-equals-value pairs.
    virtual void DeleteAll(const Record& dataObject, bool greater,
                           const std::vector<std::pair<std::string, SqlValue>>& additionalParams = {}) = 0;
    // Every row of the type's table, read now.
    virtual std::vector<std::shared_ptr<Record>> GetData(const RecordType& type) = 0;
    // Drops the writes not yet made and empties every registered table.
    virtual void Clear() = 0;
    // The owner ends: everything queued is written, then the container stops writing.
    virtual void OnDestroy() = 0;
    // Writes everything queued now, on the calling thread.
    virtual void OnPause() = 0;

    // Writes queued between these calls (they nest) reach the database together, in one transaction.
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
};

// Holds a group of writes open for its lifetime: they land together or not at all.
class WriteGroup {
public:
    explicit WriteGroup(IDataContainer& container) : _container(container) { _container.BeginGroup(); }
    ~WriteGroup() { _container.EndGroup(); }
    WriteGroup(const WriteGroup&) = delete;
    WriteGroup& operator=(const WriteGroup&) = delete;

private:
    IDataContainer& _container;
};

} // namespace Library::Data
