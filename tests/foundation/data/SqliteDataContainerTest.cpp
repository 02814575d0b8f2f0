/*
 * Queues record writes in a container and checks the rows that end up in its SQLite file. Most
 * tests save or delete scores, call OnPause or OnDestroy to have the queue written at once, and
 * count rows; the first leaves the work to the writer thread and polls. The counts go through the
 * same database object the container writes to.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "foundation/data/SqliteDataContainer.h"
#include "tests/foundation/data/TestRecords.h"

using namespace storetest;
using Library::Data::SqliteDatabase;
using Library::Data::SqliteDataContainer;
using Library::Data::SqlValue;
using Library::Data::WriteGroup;

namespace {

class SqliteDataContainerTest : public ::testing::Test {
protected:
    SqliteDataContainerTest() {
        // The name holds only the seed and the test's name, so a run cut short can leave a file
        // that the next one would reuse.
        std::filesystem::remove(path);
        database = std::make_unique<SqliteDatabase>(path);
        container = std::make_unique<SqliteDataContainer>(*database, std::vector{&RecordTypeOf<TestScore>()});
    }
    ~SqliteDataContainerTest() override {
        // The container refers to the database and still writes its queue while it is destroyed,
        // so it must go first; the file goes once both are closed.
        container.reset();
        database.reset();
        std::filesystem::remove(path);
    }
    // COUNT(*) gives one row even for an empty table, so [0][0] exists; the default condition "1"
    // holds for every row.
    int64_t Count(const std::string& where = "1") {
        return std::get<int64_t>(database->Query("SELECT COUNT(*) FROM TestScore WHERE " + where)[0][0]);
    }

    std::string path = (std::filesystem::temp_directory_path() /
                        ("vorrel-container-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
                           .string();
    std::unique_ptr<SqliteDatabase> database;
    std::unique_ptr<SqliteDataContainer> container;
};

} // namespace

TEST_F(SqliteDataContainerTest, TheWriterRunsTheQueueInOrderOnItsOwn) {
    container->Save(*Score(1, 10));
    container->Save(*Score(1, 11)); // the same key twice: one row with the second values
    container->Save(*Score(2, 20));
    // The row to delete is found by its key: the points here are 0, while the queued row has 20.
    container->Delete(*Score(2, 0));
    // {1:11} is also passed on the way (before row 2 lands): once it shows, give the writer
    // a few more passes to reach the end of the queue.
    for (int i = 0; i < 300 && Count("ID = 1 AND Points = 11") != 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(Count("ID = 1 AND Points = 11"), 1);
    EXPECT_EQ(Count(), 1);
}

TEST_F(SqliteDataContainerTest, ARollbackInsideABatchStillWritesTheOtherStatements) {
    // A trigger that undoes the whole transaction, as a full disk may.
    database->Execute("CREATE TRIGGER refuse BEFORE INSERT ON TestScore WHEN NEW.Points = 666 "
                      "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
    engine::Log::Capture log;
    container->Save(*Score(1, 1));
    container->Save(*Score(2, 666));
    container->Save(*Score(3, 3));
    container->OnPause();
    // The rollback for row 2 undoes row 1 as well, so a count of 2 shows that row 1 was written
    // again and row 3 was not lost.
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Count("ID = 2"), 0);
    EXPECT_TRUE(log.Contains("[SqliteDataContainer] the batch's transaction was rolled back; writing it unit by unit"));
    EXPECT_FALSE(database->InTransaction());
}

TEST_F(SqliteDataContainerTest, ClearDropsWhatIsQueuedAndEmptiesTheTables) {
    container->Save(*Score(1, 1));
    container->OnPause();
    container->Save(*Score(2, 2));
    // Row 1 is in the table by now and row 2 was saved after the pause; neither may survive, while
    // row 3 must still be accepted.
    container->Clear();
    container->Save(*Score(3, 3));
    container->OnPause();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Count("ID = 3"), 1);
}

TEST_F(SqliteDataContainerTest, AGroupReachesTheQueueWhole) {
    {
        WriteGroup group(*container);
        container->Save(*Score(1, 1));
        {
            // The end of this inner group must not queue row 2; both rows wait for the outer group
            // to end.
            WriteGroup inner(*container);
            container->Save(*Score(2, 2));
        }
        container->OnPause(); // nothing of the open group is queued yet
        EXPECT_EQ(Count(), 0);
    }
    container->OnPause();
    EXPECT_EQ(Count(), 2);
}

TEST_F(SqliteDataContainerTest, EndingWritesEverythingQueued) {
    for (int i = 1; i <= 50; ++i) container->Save(*Score(i, i));
    container->OnDestroy();
    EXPECT_EQ(Count(), 50);
    container->Save(*Score(51, 51)); // queued after the end: still written when the container goes
    container.reset();
    EXPECT_EQ(Count(), 51);
}
