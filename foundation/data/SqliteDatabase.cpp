/*
 * Runs SQL over one SQLite connection: Execute and Query take a cached prepared statement for the
 * text, bind the values, step it to the end and reset it for the next use. One recursive mutex
 * covers such a whole sequence, and being recursive it lets CreateTable hold it across its own
 * Execute and ColumnNames calls. Prepare, Bind and Fail don't lock and count on the caller holding
 * it. Cached statements belong to the open connection, so Close ends both together.
 */
#include "foundation/data/SqliteDatabase.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Library::Data {
namespace {

// Statements kept for reuse; past this many (only ad-hoc queries get there) the cache starts over.
constexpr size_t STATEMENT_CACHE_LIMIT = 256;
constexpr int BUSY_TIMEOUT_MS = 5000;

// Resets a used statement on every way out, so it can be reused.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        // A reset keeps the bound values. Text is bound by pointer (see Bind), so the pointers are
        // dropped here, before the caller's strings can go away.
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

// Converts by the property's kind, not by what the row holds: an integer 5 in a Text column comes
// back as "5". NULL is checked first, since the typed reads would turn it into 0.
SqlValue ReadColumn(sqlite3_stmt* statement, int column, ColumnKind kind) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return {};
    switch (kind) {
    case ColumnKind::Float:
    case ColumnKind::Double: return sqlite3_column_double(statement, column);
    case ColumnKind::Text: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, because sqlite3_column_text may convert the
        // value and so change its size. Passing it keeps zero bytes inside the text.
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    default: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    }
}

// With no property to name a kind, each value's own storage class decides, so one column may give
// different types from row to row. Blobs take the text path.
SqlValue ReadField(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: return ReadColumn(statement, column, ColumnKind::Text);
    }
}

} // namespace

// Names cannot be bound as parameters, so they go into the SQL text in this form: a"b becomes
// "a""b".
std::string QuoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

SqliteDatabase::SqliteDatabase(std::string path) : _path(std::move(path)) { Open(); }

void SqliteDatabase::Open() {
    int code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                               nullptr);
    // Another connection's commit (the writer thread's, a tool's) holds the file for a moment:
    // wait for it rather than fail.
    if (code == SQLITE_OK) code = sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    if (code == SQLITE_OK) {
        // Reading the schema makes SQLite look at the file's header, so a file that is not a
        // database fails here, before anything could be written to it.
        code = sqlite3_exec(_db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and must be closed.
        // The message is therefore copied first; closing a null handle does nothing.
        std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        sqlite3_close_v2(_db);
        _db = nullptr;
        throw SqliteError(code, "Cannot open the database '" + _path + "': " + message);
    }
}

void SqliteDatabase::Close() {
    // Statements go before the connection: sqlite3_close_v2 keeps a connection alive while it has
    // unfinalized ones.
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    _statements.clear();
    sqlite3_close_v2(_db);
    _db = nullptr;
}

SqliteDatabase::~SqliteDatabase() { Close(); }

// Functions or hooks added through Handle are lost with the old connection, and handles taken
// earlier are no longer valid. Open sets the busy timeout again.
void SqliteDatabase::Reopen() {
    std::lock_guard lock(_mutex);
    Close();
    Open();
}

bool SqliteDatabase::IsReadOnly() {
    std::lock_guard lock(_mutex);
    return sqlite3_db_readonly(_db, "main") == 1;
}

bool SqliteError::PassesOff() const {
    // The low byte is the primary result code; extended codes put detail above it. 778 (a write
    // I/O error) & 0xff is 10, SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL: return true;
    default: return false;
    }
}

bool SqliteError::IsReadOnly() const { return (code & 0xff) == SQLITE_READONLY; }

// sqlite3_errmsg tells of the latest call on the connection, so this must come straight after the
// failing one, with _mutex still held.
void SqliteDatabase::Fail(int code, const std::string& sql) {
    throw SqliteError(code, std::string(sqlite3_errmsg(_db)) + " (" + sqlite3_errstr(code) + ") in: " + sql);
}

sqlite3_stmt* SqliteDatabase::Prepare(const std::string& sql) {
    if (auto it = _statements.find(sql); it != _statements.end()) return it->second;
    // The 257th distinct text finalizes the 256 kept before it, so a pointer from Prepare must not
    // be held past the next call to it.
    if (_statements.size() >= STATEMENT_CACHE_LIMIT) {
        for (auto& [text, statement] : _statements) sqlite3_finalize(statement);
        _statements.clear();
    }
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    if (code != SQLITE_OK) Fail(code, sql);
    // Empty text or a lone comment prepares without an error but yields no statement.
    if (!statement) throw std::runtime_error("No statement in: " + sql);
    _statements.emplace(sql, statement);
    return statement;
}

void SqliteDatabase::Bind(sqlite3_stmt* statement, std::span<const SqlValue> params, const std::string& sql) {
    // SQLite would read a parameter left unbound as NULL, so a wrong count is refused before
    // anything runs.
    if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(statement))
        throw std::runtime_error("The statement takes " + std::to_string(sqlite3_bind_parameter_count(statement)) +
                                 " values, not " + std::to_string(params.size()) + ": " + sql);
    for (int i = 0; i < static_cast<int>(params.size()); ++i) {
        const SqlValue& value = params[static_cast<size_t>(i)];
        int code = SQLITE_OK;
        // SQLite numbers parameters from 1, so params[0] goes to index 1. SQLITE_STATIC means text
        // is not copied: params must stay unchanged until the statement has been stepped and its
        // bindings cleared.
        if (const auto* integer = std::get_if<int64_t>(&value)) code = sqlite3_bind_int64(statement, i + 1, *integer);
        else if (const auto* real = std::get_if<double>(&value)) code = sqlite3_bind_double(statement, i + 1, *real);
        else if (const auto* text = std::get_if<std::string>(&value))
            code = sqlite3_bind_text(statement, i + 1, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        else code = sqlite3_bind_null(statement, i + 1);
        if (code != SQLITE_OK) Fail(code, sql);
    }
}

void SqliteDatabase::Execute(const std::string& sql, std::span<const SqlValue> params) {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* statement = Prepare(sql);
    // Stands before Bind so that a failed bind also leaves the cached statement clean for its next
    // use.
    StatementUse use(statement);
    Bind(statement, params, sql);
    int code;
    // Rows are passed over, so a statement that returns some still runs to its end.
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {}
    if (code != SQLITE_DONE) Fail(code, sql);
}

std::vector<std::vector<SqlValue>> SqliteDatabase::Query(const std::string& sql, std::span<const SqlValue> params) {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* statement = Prepare(sql);
    StatementUse use(statement);
    Bind(statement, params, sql);
    std::vector<std::vector<SqlValue>> rows;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadField(statement, column));
    }
    // An error after some rows throws, so a partial result is never returned.
    if (code != SQLITE_DONE) Fail(code, sql);
    return rows;
}

std::vector<std::string> SqliteDatabase::ColumnNames(const std::string& table) {
    std::vector<std::string> names;
    SqlValue name = table;
    for (auto& row : Query("SELECT name FROM pragma_table_info(?)", std::span(&name, 1)))
        names.push_back(std::get<std::string>(row[0]));
    return names;
}

void SqliteDatabase::CreateTable(const RecordType& type) {
    std::lock_guard lock(_mutex);
    std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(type.Name()) + " (";
    for (const Property* column : type.Columns()) {
        if (column != type.Columns().front()) sql += ", ";
        sql += QuoteIdentifier(column->Name()) + " " + std::string(column->SqlType());
        if (column->IsKey()) sql += " primary key not null";
    }
    Execute(sql + ")");
    // Names are read back after the CREATE, which does nothing to an existing table. SQLite
    // ignores ASCII case in column names, hence sqlite3_stricmp: a table with id and name, for a
    // type with id, Name and level, gains only level, NULL in its old rows.
    auto existing = ColumnNames(type.Name());
    for (const Property* column : type.Columns()) {
        bool found = false;
        for (const auto& name : existing) found = found || sqlite3_stricmp(name.c_str(), column->Name().c_str()) == 0;
        if (!found)
            Execute("ALTER TABLE " + QuoteIdentifier(type.Name()) + " ADD COLUMN " + QuoteIdentifier(column->Name()) +
                    " " + std::string(column->SqlType()));
    }
}

std::vector<std::shared_ptr<Record>> SqliteDatabase::ReadAll(const RecordType& type) {
    std::lock_guard lock(_mutex);
    // Prepared afresh: the table's columns may have changed since an earlier read.
    std::string sql = "SELECT * FROM " + QuoteIdentifier(type.Name());
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(_db, sql.c_str(), -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    if (code != SQLITE_OK) Fail(code, sql);
    // Maps each result column to its property once, before the rows. Null marks a column that the
    // type lacks or does not store; it is skipped in every row.
    std::vector<const Property*> properties;
    for (int column = 0; column < sqlite3_column_count(raw); ++column) {
        const Property* property = type.Find(sqlite3_column_name(raw, column));
        properties.push_back(property && property->IsStored() ? property : nullptr);
    }
    std::vector<std::shared_ptr<Record>> records;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        // A property without a column in the table keeps the value Create gave it.
        auto record = type.Create();
        for (size_t column = 0; column < properties.size(); ++column)
            if (properties[column])
                properties[column]->FromSql(*record,
                                            ReadColumn(raw, static_cast<int>(column), properties[column]->Kind()));
        records.push_back(std::move(record));
    }
    if (code != SQLITE_DONE) Fail(code, sql);
    return records;
}

bool SqliteDatabase::InTransaction() {
    std::lock_guard lock(_mutex);
    // Autocommit is off only while a transaction is open. SQLite may roll back by itself on errors
    // such as a full disk, so the connection is asked instead of a flag being kept.
    return sqlite3_get_autocommit(_db) == 0;
}

} // namespace Library::Data
