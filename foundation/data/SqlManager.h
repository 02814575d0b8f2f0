#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "foundation/data/SqliteDatabase.h"

namespace Library::Data {

// The scene component that holds the game's SQLite database: a file in the game's data folder.
class SqlManager : public engine::Component {
public:
    static constexpr const char* DEFAULT_DATABASE_FILE = "vorrel.db";

    // The file's name inside the data folder; set on the template before the database is first used.
    std::string databaseFile = DEFAULT_DATABASE_FILE;

    // Opens the database on first use; a file that is not a database throws and is left untouched.
    SqliteDatabase& Database();
    std::string DatabasePath() const;

private:
    std::unique_ptr<SqliteDatabase> _database;
};

} // namespace Library::Data
