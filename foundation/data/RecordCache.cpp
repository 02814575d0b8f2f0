/*
 * Keeps each type's records twice: in a list for their order and in a sorted map of list iterators
 * for lookup by key. Putting, removing and forgetting change both together, so each iterator in
 * the map points at a live list node. Records and Snapshot return new containers, which stay valid
 * while the cache changes, but the records in them are the shared cached objects.
 */
#include "foundation/data/RecordCache.h"

#include <limits>
#include <stdexcept>

namespace Library::Data {

RecordCache::Entry& RecordCache::EntryOf(const RecordType& type) {
    if (auto it = _byType.find(&type); it != _byType.end()) return *it->second;
    // Entries are held by pointer, so the addresses kept in _byType survive growth of the vector.
    auto& entry = _entries.emplace_back(std::make_unique<Entry>());
    entry->type = &type;
    _byType.emplace(&type, entry.get());
    return *entry;
}

void RecordCache::AddType(const RecordType& type) { EntryOf(type); }

std::vector<std::shared_ptr<Record>> RecordCache::Records(const RecordType& type) {
    const Entry& entry = EntryOf(type);
    return {entry.records.begin(), entry.records.end()};
}

std::shared_ptr<Record> RecordCache::Find(const RecordType& type, const RecordKey& key) const {
    auto it = _byType.find(&type);
    // Unlike Records, a lookup makes no entry for an unknown type.
    if (it == _byType.end()) return nullptr;
    auto found = it->second->byKey.find(key);
    return found == it->second->byKey.end() ? nullptr : *found->second;
}

void RecordCache::Put(const std::shared_ptr<Record>& record, bool assignKey) {
    if (!record) throw std::invalid_argument("object cannot be null.");
    const RecordType& type = record->GetRecordType();
    Entry& entry = EntryOf(type);
    RecordKey key = type.KeyOf(*record);
    if (assignKey && type.Key().Kind() == ColumnKind::Int32 && std::get<int64_t>(key) == 0) {
        // The map is sorted, so its last key is the largest: keys 3 and 7 give 8, while a largest
        // key of -5 gives 1.
        int64_t largest = entry.byKey.empty() ? 0 : std::get<int64_t>(entry.byKey.rbegin()->first);
        if (largest >= std::numeric_limits<int32_t>::max())
            throw std::overflow_error("No free key left in " + type.Name());
        key = largest < 0 ? 1 : largest + 1;
        type.Key().SetIntKey(*record, std::get<int64_t>(key));
    }
    // Swapping the pointer inside the list node keeps the record's place and leaves the map's
    // iterator valid.
    if (auto found = entry.byKey.find(key); found != entry.byKey.end()) {
        *found->second = record;
        return;
    }
    entry.records.push_back(record);
    entry.byKey.emplace(std::move(key), std::prev(entry.records.end()));
}

void RecordCache::Remove(const RecordType& type, const RecordKey& key) {
    Entry& entry = EntryOf(type);
    if (auto found = entry.byKey.find(key); found != entry.byKey.end()) {
        // The list node goes first, while the map still holds the iterator to it.
        entry.records.erase(found->second);
        entry.byKey.erase(found);
    }
}

void RecordCache::Forget(const RecordType& type) {
    Entry& entry = EntryOf(type);
    entry.records.clear();
    entry.byKey.clear();
}

void RecordCache::ForgetAll() {
    for (auto& entry : _entries) {
        entry->records.clear();
        entry->byKey.clear();
    }
}

DataMap RecordCache::Snapshot() const {
    DataMap map;
    for (const auto& entry : _entries) map.push_back({entry->type, {entry->records.begin(), entry->records.end()}});
    return map;
}

} // namespace Library::Data
