#pragma once
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/RecordType.h"
#include "core/data/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Library::Data {

// An error of SQLite, with its result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int resultCode, const std::string& message) : std::runtime_error(message), code(resultCode) {}
    // A fault of the device that may pass (a read-only or full disk, an I/O error, a lock): the same
    // statement may work later. Other errors (a constraint, a missing table) stay.
    bool PassesOff() const;
    bool IsReadOnly() const;

    int code;
};

// The SQLite access layer: one database file, tables made from record types, statements with
// bound parameters, rows read back as records. Safe to call from several threads; prepared
// statements are kept and reused. Errors throw SqliteError with SQLite's message.
class SqliteDatabase {
public:
    // Opens or creates the file. A file that is not an SQLite database throws and is left untouched.
    explicit SqliteDatabase(std::string path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    const std::string& Path() const { return _path; }

    // Creates the type's table, one column per stored property with the key as primary key; an
    // existing table keeps its rows and gets the columns it lacks.
    void CreateTable(const RecordType& type);
    void Execute(const std::string& sql, std::span<const SqlValue> params = {});
    // Rows of field values.
    std::vector<std::vector<SqlValue>> Query(const std::string& sql, std::span<const SqlValue> params = {});
    // Every row of the type's table as a new record, in the order SQLite yields them.
    std::vector<std::shared_ptr<Record>> ReadAll(const RecordType& type);
    // Column names of a table, in order.
    std::vector<std::string> ColumnNames(const std::string& table);

    // Whether a transaction is open on the connection.
    bool InTransaction();
    // Whether the connection can only read (the file was read-only when it was opened).
    bool IsReadOnly();
    // Closes the connection and opens the file again (a file that was read-only may be writable now).
    void Reopen();
    // The connection itself, for tools and tests that add functions or hooks.
    sqlite3* Handle() { return _db; }

private:
    void Open();
    void Close();
    sqlite3_stmt* Prepare(const std::string& sql);
    void Bind(sqlite3_stmt* statement, std::span<const SqlValue> params, const std::string& sql);
    [[noreturn]] void Fail(int code, const std::string& sql);

    std::string _path;
    sqlite3* _db = nullptr;
    std::recursive_mutex _mutex;
    std::unordered_map<std::string, sqlite3_stmt*> _statements;
};

// An identifier between double quotes, inner quotes doubled.
std::string QuoteIdentifier(const std::string& name);

} // namespace Library::Data
