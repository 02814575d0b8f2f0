#include "foundation/data/SqliteDataContainer.h"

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

std::shared_ptr<const std::string> Text(std::string sql) { return std::make_shared<const std::string>(std::move(sql)); }

} // namespace

SqliteDataContainer::SqliteDataContainer(SqliteDatabase& database, std::vector<const RecordType*> dataTypes)
    : _database(database), _dataTypes(std::move(dataTypes)) {
    for (const RecordType* type : _dataTypes) {
        _database.CreateTable(*type);
        StatementsOf(*type);
    }
    _thread = std::thread([this] { WriterLoop(); });
}

SqliteDataContainer::~SqliteDataContainer() {
    StopWriter();
    if (_thread.joinable()) _thread.join();
    OnPause();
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

void SqliteDataContainer::DeleteAll(const Record& dataObject, bool greater,
                                    const std::vector<std::pair<std::string, SqlValue>>& additionalParams) {
    const RecordType& type = dataObject.GetRecordType();
    const Statements& statements = StatementsOf(type);
    std::string sql = greater ? statements.removeGreater : statements.removeLess;
    Command command{nullptr, {type.Key().ToSql(dataObject)}};
    for (const auto& [name, value] : additionalParams) {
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
    return _database.ReadAll(type);
}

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
        if (_destroying && empty) return;
        if (!empty) {
            std::lock_guard pauseLock(_pauseLockObject);
            std::deque<Command> batch;
            {
                std::lock_guard lock(_lockObject);
                batch.swap(_commandsQueue);
            }
            Run(batch);
        }
        if (!_destroying) {
            std::unique_lock lock(_lockObject);
            _wake.wait_for(lock, std::chrono::milliseconds(WRITER_PASS_MS), [this] { return _destroying.load(); });
        }
    }
}

void SqliteDataContainer::OnPause() {
    if (QueueEmpty()) return;
    std::lock_guard pauseLock(_pauseLockObject);
    std::lock_guard lock(_lockObject);
    Run(_commandsQueue);
    _commandsQueue.clear();
}

void SqliteDataContainer::StopWriter() {
    {
        // Set under the queue lock, so the writer cannot miss the wake-up between its test and its wait.
        std::lock_guard lock(_lockObject);
        _destroying = true;
    }
    _wake.notify_all();
}

void SqliteDataContainer::OnDestroy() {
    StopWriter();
    OnPause();
}

void SqliteDataContainer::RunAlone(const Command& command) {
    try {
        _database.Execute(*command.Sql, command.Params);
    } catch (const std::exception& error) {
        Report(command, error);
    }
}

void SqliteDataContainer::Run(std::deque<Command>& commands) {
    if (commands.empty()) return;
    bool transaction = !_database.InTransaction();
    if (transaction) {
        try {
            _database.Execute(BEGIN);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("[SqliteDataContainer] cannot begin a transaction: ") + error.what());
            transaction = false;
        }
    }
    std::vector<const Command*> done;
    for (const Command& command : commands) {
        try {
            _database.Execute(*command.Sql, command.Params);
            if (transaction) done.push_back(&command);
        } catch (const std::exception& error) {
            Report(command, error);
            if (transaction && !_database.InTransaction()) {
                // Some failures (a full disk, an I/O error, a rollback raised by a trigger) undo
                // the whole transaction: write what had run, and the rest, statement by statement.
                engine::Log::Warning("[SqliteDataContainer] the batch's transaction was rolled back; writing it statement by statement");
                transaction = false;
                for (const Command* earlier : done) RunAlone(*earlier);
            }
        }
    }
    if (!transaction) return;
    try {
        _database.Execute(COMMIT);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[SqliteDataContainer] cannot commit the batch: ") + error.what());
        if (_database.InTransaction()) {
            try {
                _database.Execute(ROLLBACK);
            } catch (const std::exception& rollbackError) {
                engine::Log::Error(std::string("[SqliteDataContainer] cannot roll back: ") + rollbackError.what());
                return;
            }
        }
        for (const Command* command : done) RunAlone(*command);
    }
}

void SqliteDataContainer::AddColumnIfNeed(const RecordType& type, const std::string& colName,
                                          const std::string& colType, const std::string& defaultVal) {
    for (const auto& name : _database.ColumnNames(type.Name()))
        if (name == colName) return;
    _database.Execute("ALTER TABLE " + QuoteIdentifier(type.Name()) + " ADD COLUMN " + QuoteIdentifier(colName) + " " +
                      colType + " DEFAULT " + defaultVal);
}

void SqliteDataContainer::AddIntColumnIfNeed(const RecordType& type, const std::string& colName) {
    AddColumnIfNeed(type, colName, "INTEGER", "0");
}

void SqliteDataContainer::AddStringColumnIfNeed(const RecordType& type, const std::string& colName) {
    AddColumnIfNeed(type, colName, "TEXT", "''");
}

} // namespace Library::Data
