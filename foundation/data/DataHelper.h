#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/DataMap.h"
#include "engine/Component.h"
#include "foundation/data/HashedData.h"
#include "foundation/data/IDataContainer.h"
#include "foundation/data/Md5.h"
#include "foundation/data/PrefLong.h"
#include "foundation/data/RecordCache.h"

namespace Library::Data {

// The scene component that owns the game's stored state on the device. At creation it opens the
// record container over the SQLite database of the SqlManager on its object, loads every record
// of every registered type into memory and from then on serves every read from memory. Each change
// updates memory at once and queues one statement for the container's writer; when the
// application pauses and when the component is destroyed, everything queued is written at once.
//
// Records handed out are the cached objects themselves: a change to one is stored once it is
// passed to Set. Main thread only.
class DataHelper : public engine::Component {
public:
    static constexpr const char* PAUSE_GAME_TIME_PREF = "DataHelper_pause_time";

    IDataContainer* Data() const { return _container.get(); }

    // ---- records ----

    // Every cached record of T (not of types derived from it), in cache order.
    template <class T>
    std::vector<std::shared_ptr<T>> Get();
    // The cached record of T with that key (an id, an enumeration value or a text), or none.
    template <class T, class K>
    std::shared_ptr<T> Get(const K& key);
    // Caches the record under its run-time type and key and queues its row. A 32-bit key of 0
    // first becomes the next free one (the largest cached key plus 1, or 1), written into the record.
    void Set(const std::shared_ptr<Record>& item);
    void Delete(const Record& item);
    // Forgets every record of the object's type and empties its table.
    void DeleteDataFromTable(const Record& dataObject);
    // A snapshot: every type in cache order with a new array of its records.
    virtual DataMap GetData();
    // Replaces all stored state by the given records, each under its own run-time type. Either all
    // of it is taken (and reaches the database in one transaction) or, when a record cannot be
    // taken, nothing changes and the error is thrown.
    virtual void ApplyData(const DataMap& data);
    // Forgets every record, drops the writes not yet made and empties every table.
    virtual void Clear();

    // Writes made while the returned group lives reach the database together.
    [[nodiscard]] WriteGroup Group() { return WriteGroup(Container()); }
    // The same, for a group that spans calls of another owner (the data service's WriteBatch).
    void BeginGroup() { Container().BeginGroup(); }
    void EndGroup() { Container().EndGroup(); }

    // ---- key/value rows ----
    // A key never written reads as the default (0 or the empty text) and stores nothing. Reads,
    // appends and SetString check the row's digest first: a row that fails is reset, stored, and
    // CorruptedValueError "Value for '<name>' corrupted: v=<value>; h=<hash>; hs=<hashed text>" is thrown.

    int64_t GetLong(const std::string& prefName);
    void SetLong(const std::string& prefName, int64_t value);
    // old + value clamped to [min, max]; the sum saturates at the 64-bit limits instead of wrapping.
    int64_t AppendLong(const std::string& prefName, int64_t value, int64_t min = std::numeric_limits<int64_t>::min(),
                       int64_t max = std::numeric_limits<int64_t>::max());
    double GetDouble(const std::string& prefName);
    void SetDouble(const std::string& prefName, double value);
    // old + value clamped to [min, max] (an infinite sum clamps too).
    double AppendDouble(const std::string& prefName, double value, double min = -std::numeric_limits<double>::max(),
                        double max = std::numeric_limits<double>::max());
    std::string GetString(const std::string& prefName);
    void SetString(const std::string& prefName, const std::string& value);

    int64_t GetPrefLong(const std::string& prefName);
    void SetPrefLong(const std::string& prefName, int64_t value);
    // Value + appendValue, saturating at the 64-bit limits.
    int64_t AppendPrefLong(const std::string& prefName, int64_t appendValue);

    int64_t GetPauseTime();

    // The application went to the background (true) or came back (false).
    void OnApplicationPause(bool pause);

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual std::unique_ptr<IDataContainer> GetNewDataContainer(const std::vector<const RecordType*>& types);
    // The registered record types, in the order they are loaded and their tables created.
    virtual std::vector<const RecordType*> GetDatabaseTypes();

private:
    template <class Row>
    std::shared_ptr<Row> RowOf(const std::string& prefName);
    template <class Row>
    void Check(const std::shared_ptr<Row>& row);
    // Checks every loaded row of the kind: a tampered one is reset and reported, and start-up goes on.
    template <class Row>
    void CheckLoadedRows();
    // The container; throws std::logic_error when the database did not load.
    IDataContainer& Container();
    template <class Row>
    void Write(const std::shared_ptr<Row>& row, typename Row::ValueType value);
    std::string GetHash(const std::string& hashedText);
    void StorePauseTime();

    RecordCache _data; // the records in memory
    Md5 _md5;
    std::unique_ptr<IDataContainer> _container;
    int _pauseListener = 0;
};

// ---- templates ----

template <class T>
std::vector<std::shared_ptr<T>> DataHelper::Get() {
    std::vector<std::shared_ptr<T>> records;
    for (auto& record : _data.Records(RecordTypeOf<T>())) records.push_back(std::static_pointer_cast<T>(record));
    return records;
}

template <class T, class K>
std::shared_ptr<T> DataHelper::Get(const K& key) {
    RecordKey recordKey;
    if constexpr (std::is_enum_v<K> || std::is_integral_v<K>) recordKey = static_cast<int64_t>(key);
    else recordKey = std::string(key);
    return std::static_pointer_cast<T>(_data.Find(RecordTypeOf<T>(), recordKey));
}

} // namespace Library::Data
