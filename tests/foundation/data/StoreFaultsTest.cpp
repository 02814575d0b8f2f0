#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "foundation/data/SqliteDataContainer.h"
#include "tests/foundation/data/FaultyDisk.h"
#include "tests/foundation/data/TestRecords.h"

using namespace storetest;
using Library::Data::SqliteDatabase;
using Library::Data::SqliteDataContainer;
using Library::Data::WriteGroup;

namespace {

namespace fs = std::filesystem;

int Occurrences(const engine::Log::Capture& log, const std::string& text) {
    int count = 0;
    for (const auto& line : log.Lines()) count += line.find(text) != std::string::npos;
    return count;
}

// A store's container over a database of its own, opened on a disk that fails on request.
class StoreFaultsTest : public ::testing::Test {
protected:
    StoreFaultsTest() { fs::remove(path); }
    ~StoreFaultsTest() override {
        container.reset();
        database.reset();
        fs::remove(path);
    }
    void Open() {
        database = std::make_unique<SqliteDatabase>(path);
        container = std::make_unique<SqliteDataContainer>(*database, std::vector{&RecordTypeOf<TestScore>()});
    }
    // Rows as another connection sees them.
    int64_t Count(const std::string& where = "1") {
        SqliteDatabase reader(path);
        return std::get<int64_t>(reader.Query("SELECT COUNT(*) FROM TestScore WHERE " + where)[0][0]);
    }
    // A single statement and a write group that replaces the table, as the store queues them.
    void QueueWrites() {
        container->Save(*Score(1, 10));
        WriteGroup group(*container);
        container->DeleteDataFromTable(TestScore());
        for (int i = 2; i <= 4; ++i) container->Save(*Score(i, i));
    }
    static constexpr const char* REFUSED = "the database refuses writes";
    static constexpr const char* RECOVERED = "the database takes writes again";

    std::string path =
        (fs::temp_directory_path() / ("vorrel-faults-" + std::to_string(getpid()) +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db"))
            .string();
    FaultyDisk disk; // made before the connections, ended after them
    std::unique_ptr<SqliteDatabase> database;
    std::unique_ptr<SqliteDataContainer> container;
};

} // namespace

TEST_F(StoreFaultsTest, WritesRefusedByAFullOrFailingDiskStayQueuedAndLandOnceItHeals) {
    for (int fault : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
        Open();
        container->Save(*Score(9, 9));
        container->OnPause(); // a row from before: the group's emptying must not reach it early
        // The writer may hold that row's batch when the pause comes; wait until it is committed.
        for (int i = 0; i < 300 && Count("ID = 9") != 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(Count("ID = 9"), 1) << fault;
        engine::Log::Capture log;
        disk.Fail(fault);
        QueueWrites();
        container->OnPause();
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * SqliteDataContainer::WRITER_PASS_MS));
        container->OnPause(); // the pause path and the writer's passes all retry
        EXPECT_EQ(Occurrences(log, REFUSED), 1) << fault;
        EXPECT_EQ(Count(), 1) << fault;
        EXPECT_EQ(Count("ID = 9"), 1) << fault;

        disk.Heal();
        container->Save(*Score(5, 5)); // queued during the fault: lands after what waited
        container->OnPause();
        EXPECT_EQ(Count(), 4) << fault; // the group emptied the table, then 2, 3, 4 and 5
        EXPECT_EQ(Count("ID IN (2, 3, 4, 5)"), 4) << fault;
        EXPECT_EQ(Occurrences(log, RECOVERED), 1) << fault;
        container.reset();
        database.reset();
        fs::remove(path);
    }
}

TEST_F(StoreFaultsTest, TheWriterRetriesOnItsOwnOnceTheDiskHeals) {
    Open();
    disk.Fail(SQLITE_FULL);
    QueueWrites();
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * SqliteDataContainer::WRITER_PASS_MS));
    EXPECT_EQ(Count(), 0);
    disk.Heal();
    for (int i = 0; i < 300 && Count() != 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Count(), 3);
}

TEST_F(StoreFaultsTest, AReadOnlyDatabaseKeepsItsWritesUntilItCanBeWrittenAgain) {
    Open(); // the tables exist
    container.reset();
    database.reset();
    engine::Log::Capture log;
    disk.SetReadOnly(true);
    Open();
    EXPECT_TRUE(database->IsReadOnly());
    QueueWrites();
    container->OnPause();
    container->OnPause();
    EXPECT_EQ(Occurrences(log, REFUSED), 1);
    EXPECT_EQ(Count(), 0);
    disk.Heal();
    container->OnPause(); // the connection is opened again, writable now
    // The writer thread may be in the middle of its own retry; wait for the batch it holds.
    for (int i = 0; i < 300 && Count() != 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Occurrences(log, RECOVERED), 1);
}

TEST_F(StoreFaultsTest, AFileWithoutWritePermissionKeepsItsWritesToo) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes to read-only files";
    Open();
    container.reset();
    database.reset();
    fs::permissions(path, fs::perms::owner_read);
    Open();
    container->Save(*Score(1, 1));
    container->OnPause();
    EXPECT_EQ(Count(), 0);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    container->OnPause();
    EXPECT_EQ(Count(), 1);
}

TEST_F(StoreFaultsTest, AWriteGroupIsNeverSplitWhenAStatementUndoesTheTransaction) {
    Open();
    database->Execute("CREATE TRIGGER refuse BEFORE INSERT ON TestScore WHEN NEW.Points = 666 "
                      "BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
    container->Save(*Score(1, 1));
    {
        WriteGroup group(*container);
        container->Save(*Score(2, 2));
        container->Save(*Score(3, 666));
        container->Save(*Score(4, 4));
    }
    container->Save(*Score(5, 5));
    container->OnPause();
    EXPECT_EQ(Count("ID IN (1, 5)"), 2);    // the single statements land
    EXPECT_EQ(Count("ID IN (2, 3, 4)"), 0); // the group is dropped whole
    EXPECT_FALSE(database->InTransaction());
}

TEST_F(StoreFaultsTest, AWriteGroupWithAStatementThatFailsForGoodIsDroppedWhole) {
    Open();
    database->Execute("CREATE TRIGGER refuse BEFORE INSERT ON TestScore WHEN NEW.Points = 666 "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    engine::Log::Capture log;
    {
        WriteGroup group(*container);
        container->Save(*Score(2, 2));
        container->Save(*Score(3, 666));
    }
    container->Save(*Score(5, 5));
    container->OnPause();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Count("ID = 5"), 1);
    EXPECT_TRUE(log.Contains("[SqliteDataContainer] a write group of 2 statements is dropped"));
}
