// The local store's write path (the queue, its writer thread, one transaction per batch) against
// raw SQLite, and the store's load time. Raw SQLite runs first; the store's runs print their time
// as a multiple of it in the counter x_raw_sqlite.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>

#include "foundation/data/SqlManager.h"
#include "tests/foundation/data/TestRecords.h"

namespace {

using storetest::TestDataHelper;
using storetest::TestScore;

// An engine over a folder of its own, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        folder = std::filesystem::temp_directory_path() / ("vorrel-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Engine::Settings settings;
        settings.dataFolder = folder.string();
        eng = std::make_unique<engine::Engine>(settings);
    }
    ~BenchFolder() {
        eng.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::Engine> eng;
};

std::vector<std::shared_ptr<TestScore>> Rows(int64_t count) {
    std::vector<std::shared_ptr<TestScore>> rows;
    for (int64_t i = 1; i <= count; ++i) {
        auto row = storetest::Score(static_cast<int32_t>(i), i * 3, "row " + std::to_string(i));
        row->Ratio = 0.5f;
        row->Precise = static_cast<double>(i) / 7;
        row->Kind = storetest::Flavour::SALTY;
        rows.push_back(row);
    }
    return rows;
}

// Counts the rows the writer has inserted, and wakes whoever waits for a number of them.
struct WrittenRows {
    std::mutex mutex;
    std::condition_variable reached;
    int64_t count = 0;

    static void OnRow(void* self, int operation, const char*, const char*, sqlite3_int64) {
        if (operation != SQLITE_INSERT) return;
        auto* rows = static_cast<WrittenRows*>(self);
        std::lock_guard lock(rows->mutex);
        ++rows->count;
        rows->reached.notify_all();
    }
    void WaitFor(int64_t target) {
        std::unique_lock lock(mutex);
        reached.wait(lock, [&] { return count >= target; });
    }
};

// Seconds per iteration of raw SQLite, by row count: measured first, so that each run through
// the store prints its time as a multiple of raw SQLite's ("x_raw_sqlite").
std::map<int64_t, double>& RawSeconds() {
    static std::map<int64_t, double> seconds;
    return seconds;
}

// Sums the wall time of the timed parts of a run.
struct Stopwatch {
    double seconds = 0;
    std::chrono::steady_clock::time_point started;
    void Start() { started = std::chrono::steady_clock::now(); }
    void Stop() { seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); }
};

void ReportRatioToRaw(benchmark::State& state, const Stopwatch& watch) {
    auto raw = RawSeconds().find(state.range(0));
    if (raw == RawSeconds().end() || state.iterations() == 0) return;
    state.counters["x_raw_sqlite"] = watch.seconds / static_cast<double>(state.iterations()) / raw->second;
}

// Raw SQLite: one prepared INSERT OR REPLACE, bound and stepped per row, in one transaction.
void BM_RawSqlite(benchmark::State& state) {
    BenchFolder bench;
    auto path = (bench.folder / "raw.db").string();
    {
        Library::Data::SqliteDatabase database(path);
        database.CreateTable(storetest::RecordTypeOf<TestScore>());
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO \"TestScore\" (\"ID\", \"Points\", \"Done\", \"Ratio\", \"Precise\", "
                       "\"Name\", \"Kind\") VALUES (?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    auto rows = Rows(state.range(0));
    Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (auto& row : rows) {
            sqlite3_bind_int64(insert, 1, row->ID);
            sqlite3_bind_int64(insert, 2, row->Points);
            sqlite3_bind_int64(insert, 3, row->Done);
            sqlite3_bind_double(insert, 4, row->Ratio);
            sqlite3_bind_double(insert, 5, row->Precise);
            sqlite3_bind_text(insert, 6, row->Name.data(), static_cast<int>(row->Name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(insert, 7, static_cast<int64_t>(row->Kind));
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        watch.Stop();
    }
    RawSeconds()[state.range(0)] = watch.seconds / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqlite)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rows set through the store, from the first Set until its writer thread has committed the last
// of them: the writer wakes every 100 ms, so this includes waiting for its next pass.
void BM_StoreThroughWriter(benchmark::State& state) {
    BenchFolder bench;
    auto* object = engine::GameObject::Create("Store");
    auto* sqlManager = object->AddComponent<Library::Data::SqlManager>();
    auto* store = object->AddComponent<TestDataHelper>();
    WrittenRows written;
    sqlite3_update_hook(sqlManager->Database().Handle(), &WrittenRows::OnRow, &written);
    auto rows = Rows(state.range(0));
    int64_t target = 0;
    Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        for (auto& row : rows) store->Set(row);
        target += state.range(0);
        written.WaitFor(target);
        watch.Stop();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ReportRatioToRaw(state, watch);
    sqlite3_update_hook(sqlManager->Database().Handle(), nullptr, nullptr);
}
BENCHMARK(BM_StoreThroughWriter)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows through the store's queue, written by the pause path: the writer's own work (one
// transaction over the batch) without its wait between passes.
void BM_StoreQueueWrittenAtOnce(benchmark::State& state) {
    BenchFolder bench;
    auto* object = engine::GameObject::Create("Store");
    object->AddComponent<Library::Data::SqlManager>();
    auto* store = object->AddComponent<TestDataHelper>();
    auto rows = Rows(state.range(0));
    Stopwatch watch;
    for (auto _ : state) {
        watch.Start();
        for (auto& row : rows) store->Set(row);
        store->Data()->OnPause();
        watch.Stop();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ReportRatioToRaw(state, watch);
}
BENCHMARK(BM_StoreQueueWrittenAtOnce)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening a store that holds 10,000 records of the test type: tables checked, every row read into memory.
void BM_StoreLoad10000(benchmark::State& state) {
    BenchFolder bench;
    {
        auto* object = engine::GameObject::Create("Store");
        object->AddComponent<Library::Data::SqlManager>();
        auto* store = object->AddComponent<TestDataHelper>();
        for (auto& row : Rows(10000)) store->Set(row);
        engine::GameObject::Destroy(object);
        bench.eng->Step();
    }
    for (auto _ : state) {
        auto* object = engine::GameObject::Create("Store");
        object->AddComponent<Library::Data::SqlManager>();
        auto* store = object->AddComponent<TestDataHelper>();
        benchmark::DoNotOptimize(store->Get<TestScore>().size());
        state.PauseTiming();
        engine::GameObject::Destroy(object);
        bench.eng->Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreLoad10000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
