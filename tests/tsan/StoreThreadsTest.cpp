// The store's writer thread and its two locks, run under ThreadSanitizer.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>

#include "foundation/data/SqliteDataContainer.h"
#include "tests/foundation/data/TestRecords.h"

using namespace storetest;
using Library::Data::SqliteDatabase;
using Library::Data::SqliteDataContainer;
using Library::Data::SqlValue;
using Library::Data::WriteGroup;

namespace {

// Holds the writer inside a statement: a row named "gate" calls test_gate(), which waits until released.
class Gate {
public:
    // Hands SQLite a raw pointer to this object, so the gate must outlive the connection. The
    // trigger runs as part of the INSERT, so that statement cannot finish until test_gate()
    // returns. Being TEMP, the trigger belongs to this connection and is not stored in the
    // database file.
    void Install(SqliteDatabase& database) {
        sqlite3_create_function(database.Handle(), "test_gate", 0, SQLITE_UTF8, this, &Gate::Call, nullptr, nullptr);
        database.Execute(
            "CREATE TEMP TRIGGER gate AFTER INSERT ON TestScore WHEN NEW.Name = 'gate' BEGIN SELECT test_gate(); END");
    }
    // Returns at once if the writer is already inside: the flag is tested under the lock, so a
    // notification sent before this wait is not lost.
    void WaitEntered() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _entered; });
    }
    // Nothing sets _released back, so the gate stays open after this and later "gate" rows pass
    // straight through.
    void Release() {
        std::lock_guard lock(_mutex);
        _released = true;
        _changed.notify_all();
    }

private:
    // Runs on whichever thread executes the INSERT. The wait gives up _mutex while it blocks,
    // which is what lets WaitEntered() and Release() take it meanwhile.
    static void Call(sqlite3_context* context, int, sqlite3_value**) {
        auto* gate = static_cast<Gate*>(sqlite3_user_data(context));
        std::unique_lock lock(gate->_mutex);
        gate->_entered = true;
        gate->_changed.notify_all();
        gate->_changed.wait(lock, [gate] { return gate->_released; });
        sqlite3_result_null(context);
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    bool _entered = false;
    bool _released = false;
};

class StoreThreadsTest : public ::testing::Test {
protected:
    // The order matters: a leftover file is removed before the database opens, and the container
    // is built before the triggers, which name the TestScore table and need it to exist.
    StoreThreadsTest() {
        std::filesystem::remove(path);
        database = std::make_unique<SqliteDatabase>(path);
        container = std::make_unique<SqliteDataContainer>(*database, std::vector{&RecordTypeOf<TestScore>()});
        // Every insert, in the order the database sees them, in a table the store does not clear.
        database->Execute("CREATE TABLE Audit (Name varchar(140))");
        database->Execute(
            "CREATE TRIGGER audit AFTER INSERT ON TestScore BEGIN INSERT INTO Audit VALUES (NEW.Name); END");
        gate.Install(*database);
    }
    // The container goes first, since it works on the database, and the file is removed once the
    // connection is closed. The gate, a member, is destroyed after this body, when no connection
    // is left to call it.
    ~StoreThreadsTest() override {
        container.reset();
        database.reset();
        std::filesystem::remove(path);
    }
    std::vector<std::string> Audit() {
        std::vector<std::string> names;
        for (auto& row : database->Query("SELECT Name FROM Audit ORDER BY rowid"))
            names.push_back(std::get<std::string>(row[0]));
        return names;
    }

    // The test's name and the process id keep tests that run at the same time from sharing a file.
    std::string path =
        (std::filesystem::temp_directory_path() /
         (std::string("vorrel-threads-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
          std::to_string(getpid()) + ".db"))
            .string();
    std::unique_ptr<SqliteDatabase> database;
    std::unique_ptr<SqliteDataContainer> container;
    Gate gate;
};

} // namespace

TEST_F(StoreThreadsTest, PauseWaitsForTheRunningBatchThenWritesTheRestInOrder) {
    container->Save(*Score(1, 1, "gate"));
    gate.WaitEntered(); // the writer is inside its batch, holding the execution lock
    container->Save(*Score(1, 2, "after"));
    // The pause runs on its own thread because it may block until the gate opens, and this thread
    // has to open it. Whether the pause or the release comes first is left open; the result must
    // be the same.
    auto pause = std::async(std::launch::async, [this] { container->OnPause(); });
    gate.Release();
    pause.get();
    EXPECT_EQ(Audit(), (std::vector<std::string>{"gate", "after"}));
    // Both saves use ID 1, so the table keeps the later one while Audit shows that both were
    // written.
    EXPECT_EQ(database->Query("SELECT Name FROM TestScore WHERE ID = 1")[0][0], SqlValue(std::string("after")));
}

TEST_F(StoreThreadsTest, PauseWithAnEmptyQueueDoesNotWaitForTheWriter) {
    container->Save(*Score(1, 1, "gate"));
    gate.WaitEntered();
    // Called on the test's own thread: if it waited for the writer, Release() below would never be
    // reached and the test would hang.
    container->OnPause(); // would wait for the gate if it took the execution lock
    gate.Release();
    container->OnDestroy();
    EXPECT_EQ(Audit(), std::vector<std::string>{"gate"});
}

TEST_F(StoreThreadsTest, ClearDropsWhatTheWriterHasNotTakenButNotItsBatch) {
    {
        // The group puts both saves into one batch. Without it the writer could take "gate" alone,
        // and "taken" would still be queued for Clear() to drop.
        WriteGroup group(*container);
        container->Save(*Score(1, 1, "gate"));
        container->Save(*Score(2, 2, "taken"));
    }
    gate.WaitEntered();
    container->Save(*Score(3, 3, "dropped"));
    // Returns while the writer is still held at the gate, so the emptying of the table has to come
    // after the running batch.
    container->Clear();
    gate.Release();
    container->OnPause();
    EXPECT_EQ(Audit(), (std::vector<std::string>{"gate", "taken"}));
    EXPECT_TRUE(database->Query("SELECT * FROM TestScore").empty()); // emptied after the batch
}

TEST_F(StoreThreadsTest, QueueingWhileTheWriterRunsLosesNothing) {
    gate.Release();
    for (int i = 1; i <= 5000; ++i) {
        container->Save(*Score(i, i, "s"));
        if (i % 1000 == 0) container->OnPause();
        // Deletes the row saved one step earlier: i = 7 removes ID 6, i = 14 removes ID 13, and so
        // on to i = 4998. That is 5000 / 7 = 714 different rows, leaving 4286.
        if (i % 7 == 0) container->Delete(*Score(i - 1, 0));
    }
    container->OnDestroy();
    container.reset(); // the writer has ended
    EXPECT_EQ(database->Query("SELECT COUNT(*) FROM TestScore")[0][0], SqlValue(int64_t{5000 - 5000 / 7}));
}
