/*
 * Builds the database path from the data folder and file name, and opens the database there when
 * it is first asked for.
 */
#include "foundation/data/SqlManager.h"

#include <filesystem>

#include "engine/Engine.h"

namespace Library::Data {

std::string SqlManager::DatabasePath() const {
    return (std::filesystem::path(engine::Engine::Current().GetSettings().dataFolder) / databaseFile).string();
}

SqliteDatabase& SqlManager::Database() {
    // If opening throws, the pointer stays empty and the next call tries again.
    if (!_database) _database = std::make_unique<SqliteDatabase>(DatabasePath());
    return *_database;
}

} // namespace Library::Data
