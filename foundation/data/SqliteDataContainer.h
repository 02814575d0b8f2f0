#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "foundation/data/IDataContainer.h"
#include "foundation/data/SqliteDatabase.h"

namespace Library::Data {

// The record container over SQLite. Every write builds one statement, with its values as bound
// parameters, and queues it; one background writer runs the queue every 100 ms, each pass inside
// one transaction. A statement that fails for good (a constraint, a missing table) is logged and
// skipped; the rest still run. When the device refuses writes for a while (a read-only file, a full
// disk, an I/O error), nothing is dropped: the pass is undone, its statements stay at the front of
// the queue and are tried again at every pass (logged once), and they land once the fault clears.
// A write group (BeginGroup/EndGroup) is written whole or not at all.
//
// Locks: _pauseLockObject guards statement execution, _lockObject the queue; a thread that needs
// both takes _pauseLockObject first, on every path.
class SqliteDataContainer final : public IDataContainer {
public:
    // One queued statement: its text (shared by every statement of its kind) and its values.
    struct Command {
        std::shared_ptr<const std::string> Sql;
        std::vector<SqlValue> Params;
        bool JoinsNext = false; // inside a write group, before its last statement
    };

    static constexpr int WRITER_PASS_MS = 100;

    // Creates the missing tables (an error there throws and nothing starts), then starts the writer.
    SqliteDataContainer(SqliteDatabase& database, std::vector<const RecordType*> dataTypes);
    // Ends the writer if OnDestroy has not, and writes anything still queued.
    ~SqliteDataContainer() override;

    SqliteDatabase& Database() const { return _database; }

    void DeleteDataFromTable(const Record& dataObject) override;
    void Save(const Record& dataObject) override;
    void Delete(const Record& dataObject) override;
    void DeleteAll(const Record& dataObject, bool greater,
                   const std::vector<std::pair<std::string, SqlValue>>& additionalParams = {}) override;
    std::vector<std::shared_ptr<Record>> GetData(const RecordType& type) override;
    void Clear() override;
    void OnDestroy() override;
    void OnPause() override;
    void BeginGroup() override;
    void EndGroup() override;

    // Adds a column to the type's table when it lacks one of that name; run at once.
    // colType and defaultVal are SQL text written by the caller (a type name and a literal).
    void AddColumnIfNeed(const RecordType& type, const std::string& colName, const std::string& colType,
                         const std::string& defaultVal);
    void AddIntColumnIfNeed(const RecordType& type, const std::string& colName);
    void AddStringColumnIfNeed(const RecordType& type, const std::string& colName);

private:
    // Statement texts of one record type, built once.
    struct Statements {
        std::shared_ptr<const std::string> save;
        std::shared_ptr<const std::string> remove;
        std::string removeGreater; // completed per call with the extra conditions
        std::string removeLess;
        std::shared_ptr<const std::string> empty;
    };

    const Statements& StatementsOf(const RecordType& type);
    void Enqueue(Command command);
    void WriterLoop();
    void StopWriter();
    bool QueueEmpty();
    // Runs the commands in order inside one transaction, and removes those written or dropped; the
    // rest (all of them, when the device refuses writes) stay. Call with _pauseLockObject held.
    void Run(std::deque<Command>& commands);
    // After a rollback that a statement raised: each write group, or single statement, in a
    // transaction of its own; those that fail for good are dropped. Returns how many ran.
    size_t RunUnitByUnit(const std::deque<Command>& commands);
    // Runs the statements of one unit (a single one, or a whole write group) from `at`; the index
    // after the unit. Throws what the failing statement threw.
    size_t RunUnit(const std::deque<Command>& commands, size_t at);
    static size_t UnitEnd(const std::deque<Command>& commands, size_t at);
    void RollBack();
    // The device refuses writes: logged once until a pass gets through.
    void ReportFault(const std::exception& error, size_t waiting);
    void ReportRecovery();

    SqliteDatabase& _database;
    const std::vector<const RecordType*> _dataTypes;
    std::unordered_map<const RecordType*, Statements> _statements; // main thread only

    std::mutex _lockObject;
    std::mutex _pauseLockObject;
    std::condition_variable _wake; // cuts the writer's sleep short once the store ends
    std::deque<Command> _commandsQueue;
    std::atomic<bool> _destroying = false;
    std::atomic<bool> _faulted = false; // the last pass was refused; changed under _pauseLockObject
    bool _reopen = false;               // the connection was read-only; under _pauseLockObject
    std::thread _thread;

    int _groupDepth = 0; // main thread only
    std::vector<Command> _groupCommands;
};

} // namespace Library::Data
