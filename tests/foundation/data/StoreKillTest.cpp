/*
 * Kills a process while it writes to the store, then checks that its database holds each batch
 * whole or not at all. In each round a forked child writes batches without end, and a hook on its
 * connection sends a byte through a pipe after a random number of row changes. The parent then
 * kills the child and reads the file. The folder is kept between rounds, so each child continues
 * from the batches already there.
 */
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <thread>

#include "foundation/data/SqliteDatabase.h"
#include "tests/foundation/data/TestRecords.h"

using namespace storetest;
using Library::Data::SqliteDatabase;
using Library::Data::SqlValue;

namespace {

constexpr int ROWS_PER_BATCH = 100;

// Lives on the stack of WriteUntilKilled, which never returns, so the hook's pointer to it stays
// valid. The count runs on below zero, so the byte is sent once.
struct KillSignal {
    int fd;
    int rowsLeft;
};

// Runs on the writer thread inside its transaction: tells the parent to kill now, and goes on writing.
void OnRowWritten(void* context, int, const char*, const char*, sqlite3_int64) {
    auto* signal = static_cast<KillSignal*>(context);
    if (--signal->rowsLeft == 0) (void)!write(signal->fd, "K", 1);
}

// The child: the store over the folder, writing batches of new rows, each batch one group.
[[noreturn]] void WriteUntilKilled(const std::string& folder, int fd, int rowsBeforeKill) {
    engine::Engine::Settings settings;
    settings.dataFolder = folder;
    engine::Engine eng(settings);
    auto* object = engine::GameObject::Create("Store");
    auto* sqlManager = object->AddComponent<Library::Data::SqlManager>();
    auto* store = object->AddComponent<TestDataHelper>();
    KillSignal signal{fd, rowsBeforeKill};
    sqlite3_update_hook(sqlManager->Database().Handle(), OnRowWritten, &signal);
    // Continuing after the stored number keeps Points unique to a batch across rounds; starting at
    // 1 again would give batch 1 200 rows.
    for (int64_t batch = store->GetPrefLong("LastBatch") + 1;; ++batch) {
        {
            auto group = store->Group();
            for (int i = 0; i < ROWS_PER_BATCH; ++i) store->Set(Score(0, batch, "batch " + std::to_string(batch)));
            // In the same group as the rows, so the counter and its batch are committed together
            // or not at all.
            store->SetPrefLong("LastBatch", batch);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

TEST(StoreKill, AKilledWriterLeavesEveryBatchWholeOrAbsent) {
    static std::random_device device;
    auto folder = std::filesystem::temp_directory_path() / ("vorrel-kill-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    std::mt19937 random(device());
    int64_t lastBatch = 0;
    int killedInTransaction = 0;
    for (int round = 0; round < 4; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // Drawn in the parent, since a draw in the child would not advance this generator and each
        // round would get the same number. 1050, for example, falls in about the child's eleventh
        // batch.
        int rowsBeforeKill = std::uniform_int_distribution<int>(1000, 12000)(random);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(folder.string(), pipeFds[1], rowsBeforeKill);
        }
        // With this end closed, a child that dies early ends the wait at once. poll returns 1 for
        // that too, so the exit status is what tells it from a real kill.
        close(pipeFds[1]);
        pollfd waitFor{pipeFds[0], POLLIN, 0};
        bool signalled = poll(&waitFor, 1, 60'000) == 1;
        // Killed and reaped before the assertions, so a failed one leaves no child behind.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        ASSERT_TRUE(signalled) << "the child never reached the write it was to be killed in";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        auto path = folder / Library::Data::SqlManager::DEFAULT_DATABASE_FILE;
        // Looked for before the database is opened, because SQLite rolls back an unfinished
        // transaction from this journal and removes it.
        if (std::filesystem::exists(path.string() + "-journal")) ++killedInTransaction;

        SqliteDatabase database(path.string());
        EXPECT_EQ(database.Query("PRAGMA integrity_check"), (std::vector<std::vector<SqlValue>>{{std::string("ok")}}));
        auto batches = database.Query("SELECT Points, COUNT(*) FROM TestScore GROUP BY Points ORDER BY Points");
        for (size_t i = 0; i < batches.size(); ++i) {
            EXPECT_EQ(std::get<int64_t>(batches[i][0]), static_cast<int64_t>(i + 1)) << "batches are written in order";
            EXPECT_EQ(std::get<int64_t>(batches[i][1]), ROWS_PER_BATCH) << "batch " << i + 1 << " is cut";
        }
        auto last = database.Query("SELECT Value FROM PrefLong WHERE PrefName = 'LastBatch'");
        // No row means the kill came before the first commit; then there must be no batches
        // either.
        int64_t stored = last.empty() ? 0 : std::get<int64_t>(last[0][0]);
        EXPECT_EQ(stored, static_cast<int64_t>(batches.size())) << "the batch counter belongs to its batch";
        // A batch committed in an earlier round must not be lost in a later one.
        EXPECT_GE(stored, lastBatch);
        lastBatch = stored;
    }
    EXPECT_GT(lastBatch, 0);
    // The child goes on writing after its signal, so a kill may land between transactions; one hit
    // in the four rounds is enough.
    EXPECT_GT(killedInTransaction, 0) << "no kill landed inside a write";
    RecordProperty("KilledInsideATransaction", killedInTransaction);
    std::filesystem::remove_all(folder);
}
