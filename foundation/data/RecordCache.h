#pragma once
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/data/DataMap.h"

namespace Library::Data {

// The store's records in memory: per record type, the records by key in insertion order (putting a
// record under a key already present replaces the old one in its place). Types keep the order in
// which they first got an entry.
class RecordCache {
public:
    // Makes the type's entry (empty) when it has none yet.
    void AddType(const RecordType& type);

    std::vector<std::shared_ptr<Record>> Records(const RecordType& type);
    std::shared_ptr<Record> Find(const RecordType& type, const RecordKey& key) const;

    // Caches the record under its run-time type and its key. With assignKey, a 32-bit key of 0 is
    // replaced first by one more than the largest key held for the type (1 when none), written
    // into the record.
    void Put(const std::shared_ptr<Record>& record, bool assignKey = true);
    void Remove(const RecordType& type, const RecordKey& key);
    // Forgets every record of the type.
    void Forget(const RecordType& type);
    void ForgetAll();

    DataMap Snapshot() const;

private:
    struct Entry {
        const RecordType* type;
        std::list<std::shared_ptr<Record>> records;
        std::map<RecordKey, std::list<std::shared_ptr<Record>>::iterator> byKey;
    };

    Entry& EntryOf(const RecordType& type);

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<const RecordType*, Entry*> _byType;
};

} // namespace Library::Data
