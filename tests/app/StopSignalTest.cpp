#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/data/SqliteDatabase.h"
#include "tests/app/VorrelProcess.h"

using apptest::TempFolder;
using apptest::VorrelProcess;
using Library::Data::SqliteDatabase;
using Library::Data::SqlValue;

namespace {

std::string LastLine(const std::string& text) {
    auto end = text.find_last_not_of('\n');
    auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// A first start stopped from outside just after the consent, mid start-up: the frame ends, the
// state is stored as on pause, the last line says so, and the status says which signal it was.
TEST(StopSignalTest, AStopMidStartKeepsTheConsentThePlayerIdAndTheTasks) {
    for (auto [signal, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}}) {
        TempFolder folder;
        std::ofstream(folder / "play.txt") << "tap AcceptButton\nwait 100000\n";
        const auto data = (folder / "data").string();
        VorrelProcess game({"--data-dir", data, "--script", (folder / "play.txt").string()});
        ASSERT_TRUE(game.AwaitOutput("[LOAD] ____ LOADS_CENE")) << game.Out() << game.Err();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 128 + signal) << name;
        EXPECT_THAT(LastLine(game.Out()), testing::StartsWith(std::string("[vorrel] stopped by ") + name));

        SqliteDatabase database(data + "/vorrel.db");
        EXPECT_EQ(database.Query("SELECT Value FROM HashedLong WHERE PrefName = 'GDPR_ACCEPTED'"),
                  (std::vector<std::vector<SqlValue>>{{int64_t{1}}}))
            << name;
        EXPECT_EQ(database.Query("SELECT COUNT(*) FROM HashedString WHERE PrefName = 'PLAYER_ID' AND Value <> ''"),
                  (std::vector<std::vector<SqlValue>>{{int64_t{1}}}))
            << name;
        EXPECT_NE(database.Query("SELECT COUNT(*) FROM TaskInfo")[0][0], SqlValue(int64_t{0})) << name;
    }
}

} // namespace
