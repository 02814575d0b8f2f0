/*
 * Turns record operations into SQL statements with parameters, queues them, and has a background
 * thread write them in batches, each in one transaction. The calling thread fills _commandsQueue,
 * or _groupCommands while a group is open; the writer swaps the queue out and passes it to Run,
 * which OnPause also calls directly. _lockObject guards the queue and _pauseLockObject lets one
 * batch run at a time; where both are needed, the pause lock is taken first. Faults that pass
 * leave statements queued in order, while lasting errors drop the failing statement or its whole
 * group.
 */
#include "foundation/data/SqliteDataContainer.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/Log.h"

namespace Library::Data {
namespace {

const std::string BEGIN = "BEGIN";
const std::string COMMIT = "COMMIT";
const std::string ROLLBACK = "ROLLBACK";

void Report(const SqliteDataContainer::Command& command, const std::exception& error) {
    engine::Log::Error("[SqliteDataContainer] " + *command.Sql + " : " + error.what());
}

// Shared text lets queued commands of the same kind point at one string instead of each holding a
// copy.
std::shared_ptr<const std::string> Text(std::string sql) { return std::make_shared<const std::string>(std::move(sql)); }

} // namespace

SqliteDataContainer::SqliteDataContainer(SqliteDatabase& database, std::vector<const RecordType*> dataTypes)
    : _database(database), _dataTypes(std::move(dataTypes)) {
    // Tables and statements are ready before the writer starts, so this work needs no lock.
    for (const RecordType* type : _dataTypes) {
        _database.CreateTable(*type);
        StatementsOf(*type);
    }
    _thread = std::thread([this] { WriterLoop(); });
}

// The writer must have ended before the last pass, which then has the queue to itself; what is
// still queued afterwards is lost and reported.
SqliteDataContainer::~SqliteDataContainer() {
    StopWriter();
    if (_thread.joinable()) _thread.join();
    OnPause();
    if (!_commandsQueue.empty())
        engine::Log::Error("[SqliteDataContainer] the store ends while the database refuses writes: " +
                           std::to_string(_commandsQueue.size()) + " statements are not written");
}

const SqliteDataContainer::Statements& SqliteDataContainer::StatementsOf(const RecordType& type) {
    if (auto it = _statements.find(&type); it != _statements.end()) return it->second;
    std::string table = QuoteIdentifier(type.Name());
    std::string columns, values;
    for (const Property* column : type.Columns()) {
        if (!columns.empty()) {
            columns += ", ";
            values += ", ";
        }
        columns += QuoteIdentifier(column->Name());
        values += "?";
    }
    std::string where = "DELETE FROM " + table + " WHERE " + QuoteIdentifier(type.Key().Name());
    // For a table T with columns Id and Value and key Id, the first text is INSERT OR REPLACE INTO
    // T (Id, Value) VALUES (?, ?); with the names quoted. Its placeholders follow the order of
    // Columns(), which Save must keep when it fills the parameters. The greater and less texts
    // have no semicolon because DeleteAll may append conditions.
    Statements statements{
        Text("INSERT OR REPLACE INTO " + table + " (" + columns + ") VALUES (" + values + ");"),
        Text(where + " = ?;"),
        where + " > ?",
        where + " < ?",
        Text("DELETE FROM " + table),
    };
    return _statements.emplace(&type, std::move(statements)).first->second;
}

void SqliteDataContainer::Enqueue(Command command) {
    // The group list and depth are used without a lock, so grouping and queueing belong to one
    // thread.
    if (_groupDepth > 0) {
        _groupCommands.push_back(std::move(command));
        return;
    }
    std::lock_guard lock(_lockObject);
    _commandsQueue.push_back(std::move(command));
}

void SqliteDataContainer::DeleteDataFromTable(const Record& dataObject) {
    Enqueue({StatementsOf(dataObject.GetRecordType()).empty, {}});
}

void SqliteDataContainer::Save(const Record& dataObject) {
    const RecordType& type = dataObject.GetRecordType();
    Command command{StatementsOf(type).save, {}};
    command.Params.reserve(type.Columns().size());
    for (const Property* column : type.Columns()) command.Params.push_back(column->ToSql(dataObject));
    Enqueue(std::move(command));
}

void SqliteDataContainer::Delete(const Record& dataObject) {
    const RecordType& type = dataObject.GetRecordType();
    Enqueue({StatementsOf(type).remove, {type.Key().ToSql(dataObject)}});
}

// With greater set, a record key of 5 and the pair Level = 2, this queues DELETE ... WHERE key > ?
// AND Level = ?; with the parameters 5 and 2, in that order.
void SqliteDataContainer::DeleteAll(const Record& dataObject, bool greater,
                                    const std::vector<std::pair<std::string, SqlValue>>& additionalParams) {
    const RecordType& type = dataObject.GetRecordType();
    const Statements& statements = StatementsOf(type);
    std::string sql = greater ? statements.removeGreater : statements.removeLess;
    Command command{nullptr, {type.Key().ToSql(dataObject)}};
    for (const auto& [name, value] : additionalParams) {
        // An unknown or unstored column throws here, before anything is queued.
        const Property* property = type.Find(name);
        if (!property || !property->IsStored())
            throw std::invalid_argument("The table " + type.Name() + " has no column '" + name + "'");
        sql += " AND " + QuoteIdentifier(name) + " = ?";
        command.Params.push_back(value);
    }
    command.Sql = Text(sql + ";");
    Enqueue(std::move(command));
}

std::vector<std::shared_ptr<Record>> SqliteDataContainer::GetData(const RecordType& type) {
    // Reads the database directly, so writes still waiting in the queue do not show.
    return _database.ReadAll(type);
}

// A batch the writer has already taken may still be written, but the deletes queued here come
// after it. An open group stays open, and then the deletes wait in it until it ends.
void SqliteDataContainer::Clear() {
    {
        std::lock_guard lock(_lockObject);
        _commandsQueue.clear();
    }
    _groupCommands.clear();
    for (const RecordType* type : _dataTypes) Enqueue({StatementsOf(*type).empty, {}});
}

void SqliteDataContainer::BeginGroup() { ++_groupDepth; }

void SqliteDataContainer::EndGroup() {
    if (_groupDepth == 0) throw std::logic_error("EndGroup without BeginGroup");
    if (--_groupDepth > 0) return;
    // Three commands get the flags true, true, false; a group of one gets none and counts as a
    // plain statement.
    for (size_t i = 0; i + 1 < _groupCommands.size(); ++i) _groupCommands[i].JoinsNext = true;
    // The whole group enters the queue under one lock, so the writer's swap cannot cut it in two.
    std::lock_guard lock(_lockObject);
    for (auto& command : _groupCommands) _commandsQueue.push_back(std::move(command));
    _groupCommands.clear();
}

bool SqliteDataContainer::QueueEmpty() {
    std::lock_guard lock(_lockObject);
    return _commandsQueue.empty();
}

void SqliteDataContainer::WriterLoop() {
    for (;;) {
        bool empty = QueueEmpty();
        // Ending while the database refuses writes: the owner's last pass tries once more.
        if (_destroying && (empty || _faulted)) return;
        if (!empty) {
            // Held until unwritten statements are back in the queue; otherwise OnPause could write
            // newer ones before them.
            std::lock_guard pauseLock(_pauseLockObject);
            std::deque<Command> batch;
            {
                std::lock_guard lock(_lockObject);
                // Swapping frees the queue at once, so callers can go on queueing while the batch
                // runs.
                batch.swap(_commandsQueue);
            }
            Run(batch);
            if (!batch.empty()) {
                // Not written: back before whatever was queued meanwhile, in order.
                std::lock_guard lock(_lockObject);
                _commandsQueue.insert(_commandsQueue.begin(), std::make_move_iterator(batch.begin()),
                                      std::make_move_iterator(batch.end()));
            }
        }
        if (!_destroying) {
            std::unique_lock lock(_lockObject);
            // Queueing does not wake the writer, so a statement may wait up to one pass. Once
            // _destroying is set the loop skips this wait and drains the queue.
            _wake.wait_for(lock, std::chrono::milliseconds(WRITER_PASS_MS), [this] { return _destroying.load(); });
        }
    }
}

void SqliteDataContainer::OnPause() {
    if (QueueEmpty()) return;
    std::lock_guard pauseLock(_pauseLockObject);
    // Holding the queue lock throughout Run keeps the queue unchanged while it is written in
    // place; callers that queue meanwhile wait.
    std::lock_guard lock(_lockObject);
    Run(_commandsQueue);
}

void SqliteDataContainer::StopWriter() {
    {
        // Set under the queue lock, so the writer cannot miss the wake-up between its test and its wait.
        std::lock_guard lock(_lockObject);
        _destroying = true;
    }
    _wake.notify_all();
}

// The thread is joined only in the destructor; here the calling thread writes what is in the
// queue.
void SqliteDataContainer::OnDestroy() {
    StopWriter();
    OnPause();
}

size_t SqliteDataContainer::UnitEnd(const std::deque<Command>& commands, size_t at) {
    while (at < commands.size() && commands[at].JoinsNext) ++at;
    // With the flags true, true, false from index 0 the end is 3. The minimum keeps the end within
    // the queue should the last command carry the flag.
    return std::min(at + 1, commands.size());
}

// Needs a transaction opened by the caller, and stops at the first statement that throws, leaving
// the undoing to the caller.
size_t SqliteDataContainer::RunUnit(const std::deque<Command>& commands, size_t at) {
    const size_t end = UnitEnd(commands, at);
    for (size_t i = at; i < end; ++i) _database.Execute(*commands[i].Sql, commands[i].Params);
    return end;
}

void SqliteDataContainer::RollBack() {
    // SQLite ends the transaction by itself on some errors, and a ROLLBACK would then fail.
    if (!_database.InTransaction()) return;
    try {
        _database.Execute(ROLLBACK);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[SqliteDataContainer] cannot roll back: ") + error.what());
    }
}

void SqliteDataContainer::ReportFault(const std::exception& error, size_t waiting) {
    // Tested before the early return, so a read-only error met during an ongoing fault still asks
    // for a reopening.
    if (auto* sqlite = dynamic_cast<const SqliteError*>(&error); sqlite && sqlite->IsReadOnly()) _reopen = true;
    // The exchange makes one log entry per outage, not one per pass.
    if (_faulted.exchange(true)) return;
    engine::Log::Error("[SqliteDataContainer] the database refuses writes (" + std::string(error.what()) + "); " +
                       std::to_string(waiting) + " statements stay queued and are tried again at every pass");
}

void SqliteDataContainer::ReportRecovery() {
    if (_faulted.exchange(false))
        engine::Log::Info("[SqliteDataContainer] the database takes writes again; the queued statements are written");
}

namespace {

bool PassesOff(const std::exception& error) {
    auto* sqlite = dynamic_cast<const SqliteError*>(&error);
    // An error that is not a SqliteError counts as lasting, so it cannot hold up the queue for
    // good.
    return sqlite && sqlite->PassesOff();
}

} // namespace

// On return `commands` holds just the statements to try again; an empty queue means each one was
// written or dropped. The caller must hold the pause lock.
void SqliteDataContainer::Run(std::deque<Command>& commands) {
    if (commands.empty()) return;
    try {
        if (_reopen) {
            // A connection opened on a read-only file stays read-only: open it again.
            _database.Reopen();
            // Cleared only after success: if reopening throws, the next pass tries it again.
            _reopen = false;
        }
        _database.Execute(BEGIN);
    } catch (const std::exception& error) {
        // Nothing has run without a transaction, so the whole batch stays queued whatever the
        // error was.
        ReportFault(error, commands.size());
        return;
    }
    size_t at = 0;
    while (at < commands.size()) {
        const size_t end = UnitEnd(commands, at);
        const bool group = end - at > 1;
        try {
            // The savepoint lets a failing group be undone whole while earlier units of the batch
            // stay in the transaction.
            if (group) _database.Execute("SAVEPOINT write_group");
            RunUnit(commands, at);
            if (group) _database.Execute("RELEASE write_group");
        } catch (const std::exception& error) {
            if (PassesOff(error)) {
                // This undoes the units already run as well, so none is removed from the queue and
                // the next pass repeats the batch from its start.
                RollBack();
                ReportFault(error, commands.size());
                return;
            }
            if (!_database.InTransaction()) {
                // The statement undid the whole transaction (a trigger's RAISE(ROLLBACK)).
                Report(commands[at], error);
                engine::Log::Warning(
                    "[SqliteDataContainer] the batch's transaction was rolled back; writing it unit by unit");
                // The result is the number of statements settled: if 3 of 5 are written or dropped
                // before a passing fault, those 3 are erased and 2 wait.
                commands.erase(commands.begin(),
                               commands.begin() + static_cast<std::ptrdiff_t>(RunUnitByUnit(commands)));
                return;
            }
            // This statement (or its whole write group) fails for good: dropped, the rest go on.
            Report(commands[at], error);
            if (group) {
                try {
                    _database.Execute("ROLLBACK TO write_group");
                    // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE
                    // removes it.
                    _database.Execute("RELEASE write_group");
                } catch (const std::exception& undo) {
                    engine::Log::Error(std::string("[SqliteDataContainer] cannot undo a write group: ") + undo.what());
                }
                engine::Log::Error("[SqliteDataContainer] a write group of " + std::to_string(end - at) +
                                   " statements is dropped");
            }
        }
        at = end;
    }
    try {
        _database.Execute(COMMIT);
    } catch (const std::exception& error) {
        RollBack();
        if (PassesOff(error)) {
            ReportFault(error, commands.size());
            return;
        }
        engine::Log::Error(std::string("[SqliteDataContainer] cannot commit the batch: ") + error.what());
        // Separate transactions confine a lasting commit error to the unit that causes it, so the
        // others can still be stored.
        commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(RunUnitByUnit(commands)));
        return;
    }
    // The queue is emptied only after COMMIT, since until then a fault could undo every unit.
    commands.clear();
    ReportRecovery();
}

// Gives each unit its own transaction and returns the index of the first statement not settled, or
// the queue's size when all are. It leaves the erasing to Run.
size_t SqliteDataContainer::RunUnitByUnit(const std::deque<Command>& commands) {
    size_t at = 0;
    while (at < commands.size()) {
        const size_t end = UnitEnd(commands, at);
        try {
            _database.Execute(BEGIN);
            RunUnit(commands, at);
            _database.Execute(COMMIT);
        } catch (const std::exception& error) {
            RollBack();
            if (PassesOff(error)) {
                // Earlier units are already committed or dropped, so only the rest waits: stopping
                // at index 3 of 5 reports 2.
                ReportFault(error, commands.size() - at);
                return at;
            }
            Report(commands[at], error);
        }
        at = end;
    }
    ReportRecovery();
    return at;
}

// Runs at once instead of through the queue. The type and default go into the SQL as they are, so
// they must be valid SQL text; rows already in the table read the default.
void SqliteDataContainer::AddColumnIfNeed(const RecordType& type, const std::string& colName,
                                          const std::string& colType, const std::string& defaultVal) {
    // SQLite refuses to add a column that exists, so the names are compared first and a repeated
    // call does nothing.
    for (const auto& name : _database.ColumnNames(type.Name()))
        if (name == colName) return;
    _database.Execute("ALTER TABLE " + QuoteIdentifier(type.Name()) + " ADD COLUMN " + QuoteIdentifier(colName) + " " +
                      colType + " DEFAULT " + defaultVal);
}

void SqliteDataContainer::AddIntColumnIfNeed(const RecordType& type, const std::string& colName) {
    AddColumnIfNeed(type, colName, "INTEGER", "0");
}

void SqliteDataContainer::AddStringColumnIfNeed(const RecordType& type, const std::string& colName) {
    // The default is an SQL literal, hence the quotes inside the string.
    AddColumnIfNeed(type, colName, "TEXT", "''");
}

} // namespace Library::Data
