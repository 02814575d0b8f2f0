/*
 * Keeps an in-memory record cache in step with an SQLite container and offers named long, double
 * and string values on top. Awake loads the rows, sets aside or resets those that do not fit, and
 * then checks the hashes. Later changes go through Set, which updates the cache and then the
 * database. Hashed rows carry a digest of their own text: Write renews it, and Check resets and
 * reports a row whose digest differs. PrefLong rows carry none. Without a loaded database,
 * Container() throws instead of letting anything be written.
 */
#include "foundation/data/DataHelper.h"

#include <stdexcept>

#include "core/utils/MathA.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/data/SqlManager.h"
#include "foundation/data/SqliteDataContainer.h"

namespace Library::Data {
namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    // Overflow needs two operands of the same sign, so the sign of b tells which limit was passed:
    // the maximum plus 5 stays the maximum.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

void DataHelper::Awake() {
    auto types = GetDatabaseTypes();
    _container = GetNewDataContainer(types);
    // Rows whose values the cloud path would refuse (an enumeration number that names no member, a
    // negative count): reset and reported, or dropped when it is the key; stored once all loaded.
    std::vector<std::shared_ptr<Record>> repaired, dropped;
    try {
        for (const RecordType* type : types) {
            _data.Forget(*type);
            for (auto& record : Container().GetData(*type)) {
                // The key comes first because the cache and the messages below identify a row by
                // it.
                if (auto problem = type->Key().Problem(*record); !problem.empty()) {
                    engine::Log::Error("[DataHelper] a " + type->Name() + " row is dropped: " + problem);
                    dropped.push_back(record);
                    continue;
                }
                auto problems = type->ResetInvalid(*record);
                for (const auto& problem : problems)
                    engine::Log::Error("[DataHelper] the " + type->Name() + " row " + ToString(type->KeyOf(*record)) +
                                       ": " + problem + "; reset to its default");
                if (!problems.empty()) repaired.push_back(record);
                _data.Put(record, false);
            }
        }
    } catch (...) {
        _container.reset(); // a database that did not load is never written to
        throw;
    }
    // Dropped rows were never put in the cache, so only the database has to lose them. Writing
    // waits until here so that a load that fails halfway leaves the database as it was.
    for (const auto& record : dropped) Container().Delete(*record);
    for (const auto& record : repaired) Container().Save(*record);
    // PrefLong is left out because its rows have no hash to compare.
    CheckLoadedRows<HashedLong>();
    CheckLoadedRows<HashedDouble>();
    CheckLoadedRows<HashedString>();
    _pauseListener = engine::Application::AddPauseListener([this](bool paused) { OnApplicationPause(paused); });
}

void DataHelper::OnDestroy() {
    // The listener's lambda holds a bare `this`, so it goes before the object does.
    engine::Application::RemoveListener(_pauseListener);
    if (!_container) return;
    // This writes a row, so it has to come before the container is shut down.
    StorePauseTime();
    Container().OnDestroy();
    _container.reset();
}

std::unique_ptr<IDataContainer> DataHelper::GetNewDataContainer(const std::vector<const RecordType*>& types) {
    auto* sqlManager = GetComponent<SqlManager>();
    if (!sqlManager) throw std::logic_error("DataHelper on '" + Owner().Name() + "' needs a SqlManager on its object");
    return std::make_unique<SqliteDataContainer>(sqlManager->Database(), types);
}

std::vector<const RecordType*> DataHelper::GetDatabaseTypes() {
    // A new record type has to be listed here, or Awake does not load its rows.
    return {&RecordTypeOf<PrefLong>(), &RecordTypeOf<HashedLong>(), &RecordTypeOf<HashedString>(),
            &RecordTypeOf<HashedDouble>()};
}

void DataHelper::Set(const std::shared_ptr<Record>& item) {
    // The cache goes first: a record it refuses by throwing never reaches the database.
    _data.Put(item);
    Container().Save(*item);
}

void DataHelper::Delete(const Record& item) {
    const RecordType& type = item.GetRecordType();
    _data.Remove(type, type.KeyOf(item));
    Container().Delete(item);
}

void DataHelper::DeleteDataFromTable(const Record& dataObject) {
    _data.Forget(dataObject.GetRecordType());
    Container().DeleteDataFromTable(dataObject);
}

DataMap DataHelper::GetData() { return _data.Snapshot(); }

void DataHelper::ApplyData(const DataMap& data) {
    // A dry run on a scratch cache finds any record that cannot be taken before anything changes.
    RecordCache scratch;
    for (const auto& entry : data)
        for (const auto& record : entry.records) scratch.Put(record);
    // Opened before Clear so that the emptying and the new records belong to the same group.
    WriteGroup group(Container());
    Clear();
    for (const auto& entry : data)
        for (const auto& record : entry.records) Set(record);
}

IDataContainer& DataHelper::Container() {
    if (!_container) throw std::logic_error("The store did not load its database; nothing is written to it");
    return *_container;
}

void DataHelper::Clear() {
    _data.ForgetAll();
    Container().Clear();
}

// ---- key/value rows ----

std::string DataHelper::GetHash(const std::string& hashedText) {
    // Empty text gets an empty hash, not the digest of zero bytes.
    return hashedText.empty() ? std::string() : _md5.HexDigest(hashedText);
}

template <class Row>
std::shared_ptr<Row> DataHelper::RowOf(const std::string& prefName) {
    // A new row is neither cached nor saved here; that happens only when it reaches Set. Reading
    // an unknown name therefore leaves nothing behind.
    if (auto cached = Get<Row>(prefName)) return cached;
    return std::make_shared<Row>(prefName);
}

template <class Row>
void DataHelper::CheckLoadedRows() {
    for (const auto& row : Get<Row>()) {
        // At start a corrupted row is logged and loading goes on, whereas the same error during a
        // later read reaches the caller.
        try {
            Check(row);
        } catch (const CorruptedValueError& error) {
            engine::Log::Error("[DataHelper] " + std::string(error.what()) + "; reset to its default at start");
        }
    }
}

template <class Row>
void DataHelper::Check(const std::shared_ptr<Row>& row) {
    // A row fresh from RowOf has had no hash written yet and must not count as corrupted.
    if (row->IsDefault()) return;
    std::string hashed = row->GetStringForHash();
    if (GetHash(hashed) == row->Hash) return;
    // Built before Reset, which replaces the value and hash quoted here.
    std::string message =
        "Value for '" + row->PrefName + "' corrupted: v=" + row->ValueText() + "; h=" + row->Hash + "; hs=" + hashed;
    row->Reset();
    // The default is stored before the throw, so the error is raised once and the next read gets
    // the default.
    Set(row);
    throw CorruptedValueError(message);
}

template <class Row>
void DataHelper::Write(const std::shared_ptr<Row>& row, typename Row::ValueType value) {
    row->Value = std::move(value);
    // The hash follows the value because it is taken from the row's new content.
    row->Hash = GetHash(row->GetStringForHash());
    Set(row);
}

int64_t DataHelper::GetLong(const std::string& prefName) {
    auto row = RowOf<HashedLong>(prefName);
    Check(row);
    return row->Value;
}

// The old value plays no part in the result, so there is no Check and a corrupted row is simply
// overwritten.
void DataHelper::SetLong(const std::string& prefName, int64_t value) { Write(RowOf<HashedLong>(prefName), value); }

int64_t DataHelper::AppendLong(const std::string& prefName, int64_t value, int64_t min, int64_t max) {
    auto row = RowOf<HashedLong>(prefName);
    // Has to come before Write, which would give a corrupted value a matching hash.
    Check(row);
    // With limits 0 and 100, 95 plus 10 gives 105 and is stored as 100. The sum saturates first,
    // since a wrapped one would turn negative and be clamped to the wrong limit.
    Write(row, Utils::MathA::Clamp(SaturatingAdd(row->Value, value), min, max));
    return row->Value;
}

double DataHelper::GetDouble(const std::string& prefName) {
    auto row = RowOf<HashedDouble>(prefName);
    Check(row);
    return row->Value;
}

void DataHelper::SetDouble(const std::string& prefName, double value) { Write(RowOf<HashedDouble>(prefName), value); }

double DataHelper::AppendDouble(const std::string& prefName, double value, double min, double max) {
    auto row = RowOf<HashedDouble>(prefName);
    Check(row);
    // Floating-point sums do not wrap round, so a plain addition is enough before the clamp.
    Write(row, Utils::MathA::Clamp(row->Value + value, min, max));
    return row->Value;
}

std::string DataHelper::GetString(const std::string& prefName) {
    auto row = RowOf<HashedString>(prefName);
    Check(row);
    return row->Value;
}

void DataHelper::SetString(const std::string& prefName, const std::string& value) {
    auto row = RowOf<HashedString>(prefName);
    // A corrupted row throws here, which leaves its default stored and not `value`.
    Check(row);
    Write(row, value);
}

int64_t DataHelper::GetPrefLong(const std::string& prefName) {
    // Looks only for an existing row, so a missing name gives 0 without a row being made.
    auto row = Get<PrefLong>(prefName);
    return row ? row->Value : 0;
}

void DataHelper::SetPrefLong(const std::string& prefName, int64_t value) {
    auto row = RowOf<PrefLong>(prefName);
    row->Value = value;
    Set(row);
}

int64_t DataHelper::AppendPrefLong(const std::string& prefName, int64_t appendValue) {
    auto row = RowOf<PrefLong>(prefName);
    // Bounded only by the 64-bit range; this method takes no limits of its own.
    row->Value = SaturatingAdd(row->Value, appendValue);
    Set(row);
    return row->Value;
}

int64_t DataHelper::GetPauseTime() { return GetLong(PAUSE_GAME_TIME_PREF); }

void DataHelper::StorePauseTime() { SetLong(PAUSE_GAME_TIME_PREF, engine::Engine::Current().Clock().UtcNowTicks()); }

void DataHelper::OnApplicationPause(bool pause) {
    if (!pause || !_container) return;
    // Stored before the container handles the pause, so the new time is already among its rows.
    StorePauseTime();
    Container().OnPause();
}

} // namespace Library::Data
