#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/data/SqliteDatabase.h"
#include "tests/app/VorrelProcess.h"

using apptest::ReadFile;
using apptest::RunVorrel;
using apptest::TempFolder;

namespace {

namespace fs = std::filesystem;

// What a run leaves: its log and every file of its data folder, the database as the text of its
// rows, table by table.
std::map<std::string, std::string> Traces(const std::string& log, const fs::path& data) {
    std::map<std::string, std::string> traces{{"log", log}};
    for (const auto& entry : fs::directory_iterator(data)) {
        const auto name = entry.path().filename().string();
        if (entry.path().extension() != ".db") {
            traces[name] = ReadFile(entry.path());
            continue;
        }
        Library::Data::SqliteDatabase database(entry.path().string());
        for (const auto& table : database.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            const auto tableName = std::get<std::string>(table[0]);
            std::string rows;
            for (const auto& row : database.Query("SELECT * FROM \"" + tableName + "\" ORDER BY rowid")) {
                for (const auto& field : row)
                    std::visit(
                        [&](const auto& v) {
                            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) rows += "null";
                            else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) rows += v;
                            else rows += std::to_string(v);
                        },
                        field);
                rows += "|\n";
            }
            traces[name + ":" + tableName] = rows;
        }
    }
    return traces;
}

// The newcomer's script twice, with the same seed and start time on the same (fresh) data folder:
// the same log lines, stored rows and event files.
TEST(ReplayTest, TheSameSeedStartTimeAndScriptReplayARunExactly) {
    TempFolder folder;
    const auto data = folder / "data";
    const std::vector<std::string> args = {
        "--data-dir",   data.string(),
        "--seed",       "20261226",
        "--start-time", "2026-12-26T12:00:00Z",
        "--script",     std::string(VORREL_SOURCE_DIR) + "/data/scripts/first-start.txt"};
    std::vector<std::map<std::string, std::string>> runs;
    for (int i = 0; i < 2; ++i) {
        std::string out;
        ASSERT_EQ(RunVorrel(args, &out), 0) << out;
        runs.push_back(Traces(out, data));
        fs::remove_all(data);
    }
    ASSERT_GT(runs[0].size(), 5u); // the log, the database's tables, the event files
    EXPECT_NE(runs[0]["vorrel.db:HashedLong"], "");
    for (const auto& [name, first] : runs[0]) EXPECT_EQ(first, runs[1][name]) << name;
    EXPECT_EQ(runs[0].size(), runs[1].size());
}

} // namespace
