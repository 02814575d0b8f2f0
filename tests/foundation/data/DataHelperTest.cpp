/*
 * Runs the store of typed records and named values against a real database file and compares what
 * memory returns with what the file holds. A write changes memory at once and reaches the file
 * through a queue, so the tests flush that queue with a pause before a second connection looks.
 * Restarting the fixture ends the store and opens a new one on the same file; the pointer it
 * returns must replace the old one. Bad rows come in by outside SQL, which the next start finds,
 * or through ApplyData, where the first read finds them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "foundation/data/Md5.h"
#include "foundation/data/SqliteDataContainer.h"
#include "tests/foundation/data/TestRecords.h"

using namespace storetest;
using Library::Data::DataHelper;
using Library::Data::DataMap;
using Library::Data::HashedDouble;
using Library::Data::HashedLong;
using Library::Data::HashedString;
using Library::Data::PrefLong;
using Library::Data::SqliteDatabase;
using Library::Data::SqlValue;

namespace {

class DataHelperTest : public ::testing::Test {
protected:
    // The rows as another connection sees them, after the store has written its queue.
    std::vector<std::vector<SqlValue>> Rows(const std::string& sql) {
        // The container is paused directly, not through the application, so no pause time row is
        // added to HashedLong. The tests that expect that table to be empty or compare all its
        // rows depend on this.
        store->Data()->OnPause();
        SqliteDatabase database(fixture.DatabasePath());
        return database.Query(sql);
    }
    // A pause returns at once while the writer thread still holds the last batch it took, so rows
    // written just before may show a little later: wait, bounded, for the expected ones.
    std::vector<std::vector<SqlValue>> RowsOnceWritten(const std::string& sql,
                                                       const std::vector<std::vector<SqlValue>>& expected) {
        auto rows = Rows(sql);
        // At most 300 waits of 10 ms, about three seconds. When the time runs out the last rows
        // are returned, so the caller's comparison fails and prints them.
        for (int i = 0; i < 300 && rows != expected; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rows = Rows(sql);
        }
        return rows;
    }
    // Changes the file behind the store's back. The queue is flushed first so that the statement
    // finds the rows written so far; the store's memory does not learn of the change, so a test
    // must restart to see it.
    void ExecuteOutside(const std::string& sql) {
        store->Data()->OnPause();
        SqliteDatabase database(fixture.DatabasePath());
        database.Execute(sql);
    }
    static std::string Md5(const std::string& text) { return Library::Data::Md5().HexDigest(text); }

    // Must stay above store: members are initialised in the order of their declaration, and store
    // is opened from the fixture.
    StoreFixture fixture;
    TestDataHelper* store = fixture.Open();
};

// These two give an expected cell the exact type a query returns, a 64-bit integer or a string; a
// bare 1 is an int and a bare literal a character pointer.
SqlValue I(int64_t v) { return v; }
SqlValue T(std::string v) { return v; }

} // namespace

TEST_F(DataHelperTest, TablesAreCreatedInOrderWithThePartsColumns) {
    // SQLite adds a row to sqlite_master for each table it creates, so the rowid order is the
    // order of creation.
    auto tables = Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    std::vector<std::string> names;
    for (auto& row : tables) names.push_back(std::get<std::string>(row[0]));
    EXPECT_EQ(names, (std::vector<std::string>{"PrefLong", "HashedLong", "HashedString", "HashedDouble", "TestScore",
                                               "ArchivedScore", "FlavourStock"}));
    // name, type, not null, primary key (SQLite reports the declared "integer" as INTEGER)
    auto columns = Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('TestScore')");
    std::vector<std::vector<SqlValue>> expected{
        {T("ID"), T("INTEGER"), I(1), I(1)},    {T("Points"), T("bigint"), I(0), I(0)},
        {T("Done"), T("INTEGER"), I(0), I(0)},  {T("Ratio"), T("float"), I(0), I(0)},
        {T("Precise"), T("float"), I(0), I(0)}, {T("Name"), T("varchar(140)"), I(0), I(0)},
        {T("Kind"), T("INTEGER"), I(0), I(0)}};
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(Rows("SELECT name, type, \"notnull\", pk FROM pragma_table_info('HashedLong')"),
              (std::vector<std::vector<SqlValue>>{{T("PrefName"), T("varchar(140)"), I(1), I(1)},
                                                  {T("Value"), T("bigint"), I(0), I(0)},
                                                  {T("Hash"), T("varchar(140)"), I(0), I(0)}}));
    EXPECT_EQ(Rows("SELECT type FROM pragma_table_info('HashedDouble') WHERE name = 'Value'")[0][0], T("float"));
}

TEST_F(DataHelperTest, ValuesAreStoredAsThePartWritesThemAndReadBack) {
    // Key 0 asks the store for a number, which it writes back into the caller's record. The points
    // lie beyond 32 bits, so a narrowing anywhere on the way would show.
    auto score = Score(0, -9'000'000'000, "O'Neil");
    score->Done = true;
    // The float nearest to 1.18 widens to about 1.17999995, yet the row must hold the double 1.18,
    // so the value has to be stored by its short decimal form and not by a plain widening.
    score->Ratio = 1.18f;
    // The sum is 0.30000000000000004 as a double and is stored as 0.3, so the last digits of a
    // double do not survive a save.
    score->Precise = 0.1 + 0.2;
    score->Kind = Flavour::SWEET;
    score->Shown = true;
    store->Set(score);
    EXPECT_EQ(score->ID, 1);

    auto rows = Rows("SELECT ID, Points, Done, Ratio, Precise, Name, Kind, typeof(Ratio) FROM TestScore");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<SqlValue>{I(1), I(-9'000'000'000), I(1), 1.18, 0.3, T("O'Neil"), I(4), T("real")}));

    // Until here memory held the very record that was set; only after a restart do the reads below
    // show what was loaded from the file.
    store = fixture.Restart();
    auto back = store->Get<TestScore>(1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Points, -9'000'000'000);
    EXPECT_TRUE(back->Done);
    EXPECT_EQ(back->Ratio, 1.18f);
    EXPECT_EQ(back->Precise, 0.3);
    EXPECT_EQ(back->Name, "O'Neil");
    EXPECT_EQ(back->Kind, Flavour::SWEET);
    EXPECT_FALSE(back->Shown); // a field that is not stored
}

TEST_F(DataHelperTest, TheStoresFileOpensInTheSqliteShell) {
    store->Set(Score(3, 7, "it's"));
    store->SetLong("Money", 42);
    // The shell is another process and sees only what is in the file, so the queue has to be
    // written before it starts.
    store->OnApplicationPause(true);
    auto quoted = [](const std::string& text) {
        std::string out = "'";
        // Nothing can be escaped inside single quotes in a shell, so each quote closes the string,
        // adds an escaped quote and opens it again: it's becomes 'it'\''s'.
        for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    std::string command = "sqlite3 -batch " + quoted(fixture.DatabasePath()) + " " +
                          quoted("PRAGMA integrity_check; SELECT Name, Points FROM TestScore; "
                                 "SELECT Value FROM HashedLong WHERE PrefName = 'Money';") +
                          " 2>&1";
    // The error stream is joined to the output, so a complaint from the shell tool appears in the
    // failed comparison below.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    // A shell exits with 127 when it cannot find the command, so a machine without the tool skips
    // the test and does not fail it.
    if (WEXITSTATUS(status) == 127) GTEST_SKIP() << "no sqlite3 shell";
    EXPECT_EQ(output, "ok\nit's|7\n42\n");
}

TEST_F(DataHelperTest, IntegerKeysAreNumberedPerTableAndOtherKeysKept) {
    auto first = Score(0, 1);
    store->Set(first);
    EXPECT_EQ(first->ID, 1);
    store->Set(Score(2, 2));
    store->Set(Score(5, 5));
    // The next number is one above the largest key, so after 1, 2 and 5 it is 6; the gaps at 3 and
    // 4 are not filled.
    auto next = Score(0, 6);
    store->Set(next);
    EXPECT_EQ(next->ID, 6);
    // The derived type counts its own keys.
    auto archived = std::make_shared<ArchivedScore>();
    store->Set(archived);
    EXPECT_EQ(archived->ID, 1);
    EXPECT_EQ(store->Get<TestScore>().size(), 4u);
    EXPECT_EQ(store->Get<ArchivedScore>().size(), 1u);
    // An enumeration key of 0 is a key like any other.
    auto plain = std::make_shared<FlavourStock>();
    store->Set(plain);
    EXPECT_EQ(plain->Kind, Flavour::PLAIN);
    // This compares pointers: the store hands back the same object it was given, not an equal
    // copy.
    EXPECT_EQ(store->Get<FlavourStock>(Flavour::PLAIN), plain);

    // A record under a cached key replaces the old one in its place; records are shared objects.
    auto replacement = Score(2, 200);
    store->Set(replacement);
    std::vector<int64_t> points;
    for (auto& s : store->Get<TestScore>()) points.push_back(s->Points);
    // The record with key 2 stays second. Removing it and adding the new one at the end would give
    // 1, 5, 6, 200.
    EXPECT_EQ(points, (std::vector<int64_t>{1, 200, 5, 6}));
    EXPECT_EQ(store->Get<TestScore>(2), replacement);
    EXPECT_EQ(store->Get<TestScore>(9), nullptr);

    store = fixture.Restart();
    EXPECT_EQ(store->Get<TestScore>(2)->Points, 200);
    EXPECT_EQ(store->Get<ArchivedScore>(1)->ID, 1);
    EXPECT_EQ(Rows("SELECT Kind, Count FROM FlavourStock"), (std::vector<std::vector<SqlValue>>{{I(0), I(0)}}));
}

TEST_F(DataHelperTest, DeletesByKeyTableAndRange) {
    // Odd keys get 1 point and even keys 0, which the filter below uses to tell 5 from 6.
    for (int i = 1; i <= 6; ++i) store->Set(Score(i, i % 2, "s" + std::to_string(i)));
    auto stock = std::make_shared<FlavourStock>();
    stock->Kind = Flavour::SALTY;
    store->Set(stock);
    store->Delete(*store->Get<TestScore>(1));
    store->Delete(*stock); // by its enumeration's number
    EXPECT_EQ(store->Get<TestScore>(1), nullptr);
    // With true the range lies above the given key, and a row must also match the filter: of 5 and
    // 6 only 5 has 1 point. The record passed in serves for its type and key.
    store->Data()->DeleteAll(*Score(4, 0), true, {{"Points", int64_t{1}}}); // 5 goes, 6 stays
    EXPECT_EQ(Rows("SELECT ID FROM TestScore"), (std::vector<std::vector<SqlValue>>{{I(2)}, {I(3)}, {I(4)}, {I(6)}}));
    // With false the range lies below the key, and the key itself is left out: 2 goes, 3 stays.
    store->Data()->DeleteAll(*Score(3, 0), false);
    EXPECT_EQ(Rows("SELECT ID FROM TestScore"), (std::vector<std::vector<SqlValue>>{{I(3)}, {I(4)}, {I(6)}}));
    EXPECT_TRUE(Rows("SELECT * FROM FlavourStock").empty());
    // SQL cannot take a column name as a bound parameter, so a name that is not a column has to be
    // refused with an exception. The table is still there for the queries that follow.
    EXPECT_THROW(store->Data()->DeleteAll(TestScore(), true, {{"Points; DROP TABLE TestScore", int64_t{1}}}),
                 std::invalid_argument);

    // The empty record only says which table is meant; the rows go whatever their keys.
    store->DeleteDataFromTable(TestScore());
    EXPECT_TRUE(store->Get<TestScore>().empty());
    EXPECT_TRUE(Rows("SELECT * FROM TestScore").empty());
}

TEST_F(DataHelperTest, KeyValueRowsReadFromMemoryAndStoreTheirDigest) {
    // A name never written reads as 0 or empty text, so callers need no check for presence.
    EXPECT_EQ(store->GetLong("Nothing"), 0);
    EXPECT_EQ(store->GetString("Nothing"), "");
    EXPECT_EQ(store->GetDouble("Nothing"), 0);
    EXPECT_EQ(store->GetPrefLong("Nothing"), 0);
    EXPECT_TRUE(Rows("SELECT * FROM HashedLong").empty()); // reads store nothing

    store->SetLong("A", 25);
    EXPECT_EQ(store->GetLong("A"), 25); // at once, before the writer has run
    store->SetLong("B", -25);
    store->SetString("ab", "c");
    store->SetString("Name", "Вася");
    store->SetDouble("D", 0.5);
    store->SetPrefLong("P", 7);
    // The digest covers the name followed directly by the value in decimal, sign included: A with
    // 25 gives the text A25, B with -25 gives B-25.
    EXPECT_EQ(Rows("SELECT PrefName, Value, Hash FROM HashedLong ORDER BY PrefName"),
              (std::vector<std::vector<SqlValue>>{{T("A"), I(25), T(Md5("A25"))}, {T("B"), I(-25), T(Md5("B-25"))}}));
    // Name ab and value c join to abc, whose MD5 is a published test value. This pins the digest
    // itself, where the other checks use the same Md5 class as the expectation.
    EXPECT_EQ(Rows("SELECT Hash FROM HashedString WHERE PrefName = 'ab'")[0][0], T("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(Rows("SELECT Hash FROM HashedString WHERE PrefName = 'Name'")[0][0], T(Md5("NameВася")));
    EXPECT_EQ(Rows("SELECT Value, Hash FROM HashedDouble")[0], (std::vector<SqlValue>{0.5, T(Md5("D0.5"))}));
    EXPECT_EQ(Rows("SELECT Value FROM PrefLong WHERE PrefName = 'P'")[0][0], I(7));

    store = fixture.Restart();
    EXPECT_EQ(store->GetLong("A"), 25);
    EXPECT_EQ(store->GetLong("B"), -25);
    EXPECT_EQ(store->GetString("Name"), "Вася");
    EXPECT_EQ(store->GetDouble("D"), 0.5);
    // The append starts from the row loaded after the restart: 7 and 3 give 10.
    EXPECT_EQ(store->AppendPrefLong("P", 3), 10);
}

TEST_F(DataHelperTest, AppendsClampAndSaturateInsteadOfWrapping) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(store->AppendLong("Money", 50, 0, 100), 50);
    // The sum is clamped, not the step: 50 and 80 make 130, cut to 100. The next call takes 500
    // from that 100 and is raised from -400 to 0.
    EXPECT_EQ(store->AppendLong("Money", 80, 0, 100), 100);
    EXPECT_EQ(store->AppendLong("Money", -500, 0), 0);
    EXPECT_EQ(store->AppendLong("Big", MAX), MAX);
    EXPECT_EQ(store->AppendLong("Big", MAX), MAX);
    // Saturation comes before the caller's range: the largest value plus 1 stays the largest and
    // is then cut to 10. Wrapped to a negative number, it would have ended at 0 instead.
    EXPECT_EQ(store->AppendLong("Big", 1, 0, 10), 10);
    EXPECT_EQ(store->AppendLong("Small", MIN), MIN);
    EXPECT_EQ(store->AppendLong("Small", -1), MIN);
    EXPECT_EQ(store->GetLong("Small"), MIN); // the digest of the saturated value fits
    EXPECT_EQ(store->AppendPrefLong("Plain", MAX), MAX);
    EXPECT_EQ(store->AppendPrefLong("Plain", 5), MAX);
    // Numbers of opposite sign cannot overflow, so this sum is exact: the largest value plus the
    // smallest is -1.
    EXPECT_EQ(store->AppendPrefLong("Plain", MIN), -1);
    EXPECT_DOUBLE_EQ(store->AppendDouble("Ratio", 0.25, 0, 1), 0.25);
    EXPECT_DOUBLE_EQ(store->AppendDouble("Ratio", 2, 0, 1), 1);
    double huge = std::numeric_limits<double>::max();
    EXPECT_EQ(store->AppendDouble("Huge", huge), huge);
    EXPECT_EQ(store->AppendDouble("Huge", huge), huge); // an infinite sum clamps to the largest double
}

// Covers bad rows found at start: each is logged, set back to its default and written to the file
// again, and opening still succeeds.
TEST_F(DataHelperTest, ATamperedRowInTheDatabaseIsResetAndReportedAtStartAndStartGoesOn) {
    store->SetLong("Money", 100);
    store->SetString("Nick", "Bob");
    store->SetLong("Zero", 5);
    // The row keeps the digest of the value it was written with, so the report must show this old
    // digest beside the changed value.
    const std::string hash = Md5("Money100");
    ExecuteOutside("UPDATE HashedLong SET Value = 999999 WHERE PrefName = 'Money'");
    ExecuteOutside("UPDATE HashedLong SET Value = 0, Hash = 'nonsense' WHERE PrefName = 'Zero'");
    ExecuteOutside("UPDATE HashedString SET Value = 'Eve' WHERE PrefName = 'Nick'");
    ExecuteOutside("INSERT INTO HashedLong VALUES ('Handmade', 3, '')");
    // The capture has to exist before the restart, as the messages are logged while the store
    // opens.
    engine::Log::Capture log;
    ASSERT_NO_THROW(store = fixture.Restart());

    // In the message h is the stored digest, while hs is the text that was to be hashed, name and
    // present value, and not a digest.
    EXPECT_TRUE(log.Contains("[DataHelper] Value for 'Money' corrupted: v=999999; h=" + hash +
                             "; hs=Money999999; reset to its default at start"));
    EXPECT_TRUE(log.Contains("[DataHelper] Value for 'Nick' corrupted: v=Eve; h=" + Md5("NickBob") +
                             "; hs=NickEve; reset to its default at start"));
    EXPECT_TRUE(log.Contains(
        "[DataHelper] Value for 'Handmade' corrupted: v=3; h=; hs=Handmade3; reset to its default at start"));
    EXPECT_EQ(log.Entries().size(), 3u); // a default value is never compared
    EXPECT_EQ(store->GetLong("Money"), 0);
    EXPECT_EQ(store->GetString("Nick"), "");
    EXPECT_EQ(store->GetLong("Zero"), 0);
    // The reset has removed the bad value for good, so the append counts from 0 and raises no
    // error.
    EXPECT_EQ(store->AppendLong("Handmade", 1), 1);
    // A reset row gets an empty digest. That is enough for a default value but not for any other,
    // as the Handmade row shows.
    const std::vector<std::vector<SqlValue>> reset{{I(0), T("")}};
    EXPECT_EQ(RowsOnceWritten("SELECT Value, Hash FROM HashedLong WHERE PrefName = 'Money'", reset), reset);
}

TEST_F(DataHelperTest, ATamperedRowTakenLaterRaisesTheErrorAtItsFirstReadAndIsReset) {
    // As a cloud copy edited without its digests brings them.
    const std::string hash = Md5("Money100");
    // The third argument is taken as the digest as it stands, so a row can carry one that does not
    // match its value.
    DataMap copy{{&RecordTypeOf<HashedLong>(),
                  {std::make_shared<HashedLong>("Money", 999999, hash), std::make_shared<HashedLong>("Handmade", 3, ""),
                   std::make_shared<HashedLong>("Zero", 0, "nonsense")}}};
    // Taking the rows over does not compare digests, so this call succeeds and the error waits for
    // the first read of each bad row.
    store->ApplyData(copy);
    // The error is caught by hand because its exact text matters as well as its type.
    try {
        store->GetLong("Money");
        FAIL() << "a tampered row must raise the error";
    } catch (const Library::Data::CorruptedValueError& error) {
        EXPECT_EQ(std::string(error.what()), "Value for 'Money' corrupted: v=999999; h=" + hash + "; hs=Money999999");
    }
    // The failed read has already reset the row, so the error comes once and later reads give the
    // default.
    EXPECT_EQ(store->GetLong("Money"), 0);
    const std::vector<std::vector<SqlValue>> reset{{I(0), T("")}};
    EXPECT_EQ(RowsOnceWritten("SELECT Value, Hash FROM HashedLong WHERE PrefName = 'Money'", reset), reset);
    EXPECT_EQ(store->GetLong("Zero"), 0);                                         // a default value is never compared
    EXPECT_THROW(store->GetLong("Handmade"), Library::Data::CorruptedValueError); // a value without a digest fails
    EXPECT_EQ(store->AppendLong("Handmade", 1), 1); // reset by the failed read: no further error
}

// The two setters differ: the first writes without looking at the old row, so it can replace a bad
// one, while the second compares the stored digest first and throws. A caller whose text was
// refused has to set it again.
TEST_F(DataHelperTest, SetLongOverwritesABadRowButSetStringChecksFirst) {
    DataMap copy{{&RecordTypeOf<HashedLong>(), {std::make_shared<HashedLong>("Money", 100, "bad")}},
                 {&RecordTypeOf<HashedString>(), {std::make_shared<HashedString>("Nick", "Bob", "bad")}}};
    store->ApplyData(copy);
    store->SetLong("Money", 7);
    EXPECT_EQ(store->GetLong("Money"), 7);
    try {
        store->SetString("Nick", "Alice");
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Value for 'Nick' corrupted: v=Bob; h=bad; hs=NickBob");
    }
    // The row was reset before the error left the setter, so this read gives the default and does
    // not throw again.
    EXPECT_EQ(store->GetString("Nick"), ""); // the new text was not written
}

TEST_F(DataHelperTest, ValuesTheCloudWouldRefuseAreReportedAndResetWhenReadFromTheDatabase) {
    auto score = Score(1, 5);
    score->Kind = Flavour::SALTY;
    store->Set(score);
    auto stock = std::make_shared<FlavourStock>();
    // This record's key is its enumeration value, 4 for SWEET, which is why the message below
    // speaks of row 4.
    stock->Kind = Flavour::SWEET;
    stock->Count = 2;
    store->Set(stock);
    ExecuteOutside("UPDATE TestScore SET Kind = 999 WHERE ID = 1");
    ExecuteOutside("UPDATE FlavourStock SET Count = -4");
    // The bad number stands in the key column here. Resetting it to 0 would turn the row into that
    // of another member, so the whole row is dropped; in an ordinary column only the one field is
    // reset.
    ExecuteOutside("INSERT INTO FlavourStock VALUES (999, 1)");
    engine::Log::Capture log;
    store = fixture.Restart();

    EXPECT_TRUE(log.Contains(
        "[DataHelper] the TestScore row 1: 'Kind' holds 999, which names no member; reset to its default"));
    EXPECT_TRUE(log.Contains(
        "[DataHelper] the FlavourStock row 4: 'Count' holds -4, below its lowest value 0; reset to its default"));
    EXPECT_TRUE(log.Contains("[DataHelper] a FlavourStock row is dropped: 'Kind' holds 999, which names no member"));
    EXPECT_EQ(store->Get<TestScore>(1)->Kind, Flavour::PLAIN);
    EXPECT_EQ(store->Get<TestScore>(1)->Points, 5); // the rest of the row stays
    ASSERT_EQ(store->Get<FlavourStock>().size(), 1u);
    EXPECT_EQ(store->Get<FlavourStock>()[0]->Count, 0);
    // The resets are written at start, by the writer thread.
    const std::vector<std::vector<SqlValue>> kind{{I(0)}}, stockRow{{I(4), I(0)}};
    EXPECT_EQ(RowsOnceWritten("SELECT Kind FROM TestScore", kind), kind);
    // The table must hold this one row only, so the dropped row has to leave the file as well as
    // memory.
    EXPECT_EQ(RowsOnceWritten("SELECT Kind, Count FROM FlavourStock", stockRow), stockRow);
}

TEST_F(DataHelperTest, ADatabaseThatFailsToLoadIsNeverWritten) {
    // The names alone take 30,000 bytes, which gives the table real content to lose.
    for (int i = 1; i <= 300; ++i) store->Set(Score(i, i, std::string(100, 'x')));
    const auto root = std::get<int64_t>(Rows("SELECT rootpage FROM sqlite_master WHERE name = 'TestScore'")[0][0]);
    const auto pageSize = std::get<int64_t>(Rows("PRAGMA page_size")[0][0]);
    // The store is closed before the damage so that its own last writes, the pause time among
    // them, are in the file before the bytes are compared.
    fixture.Close();
    {
        // The table's first page damaged, the file's header and schema whole.
        std::fstream file(fixture.DatabasePath(), std::ios::in | std::ios::out | std::ios::binary);
        // SQLite numbers pages from 1, so page n starts at (n - 1) times the page size: page 5 at
        // 4096 bytes a page starts at 16384.
        file.seekp((root - 1) * pageSize);
        // A table page starts with a type byte, and 0xff is none of the valid ones, so reading the
        // table must fail.
        const std::string garbage(static_cast<size_t>(pageSize), '\xff');
        file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    auto read = [&] {
        std::ifstream in(fixture.DatabasePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Taken after the damage and before the opening, so any byte the store writes from here on
    // makes the last comparison fail.
    const std::string before = read();
    EXPECT_ANY_THROW(fixture.Open());
    engine::Application::Pause(); // the pause time is not written either
    fixture.Close();
    EXPECT_EQ(read(), before);
}

// The digest text must hold a decimal point in every language. Hashed as Speed1,5 in one language
// and Speed1.5 in another, an untouched row would count as corrupted as soon as the player changed
// the language.
TEST_F(DataHelperTest, ADoubleIsHashedInTheInvariantCultureWhateverTheDevicesLanguage) {
    engine::DeviceInfo german = engine::Device::Info();
    german.cultureName = "de-DE";
    engine::Device::Set(german);
    store->SetDouble("Speed", 1.5); // written under a decimal comma
    EXPECT_EQ(Rows("SELECT Hash FROM HashedDouble"), (std::vector<std::vector<SqlValue>>{{T(Md5("Speed1.5"))}}));
    engine::DeviceInfo english = german;
    english.cultureName = "en-US";
    engine::Device::Set(english);
    EXPECT_EQ(store->GetDouble("Speed"), 1.5); // read under a decimal point
    // The load and its check at start run under English although the row was written under German;
    // the read after that runs under German again.
    store = fixture.Restart();
    engine::Device::Set(german);
    EXPECT_EQ(store->GetDouble("Speed"), 1.5);
}

// The new data is taken as a whole: any record that is refused leaves memory and tables as they
// were.
TEST_F(DataHelperTest, ApplyDataReplacesEverythingOrNothing) {
    store->Set(Score(1, 10));
    store->Set(Score(2, 20));
    store->SetLong("Money", 5);
    auto stock = std::make_shared<FlavourStock>();
    stock->Kind = Flavour::SWEET;
    store->Set(stock);

    // A map that lacks a type leaves it empty, in memory and in its table.
    DataMap map{{&RecordTypeOf<TestScore>(), {Score(0, 1), Score(0, 2), Score(7, 3)}}};
    auto archived = std::make_shared<ArchivedScore>();
    map[0].records.push_back(archived); // each record goes to its own type
    store->ApplyData(map);
    std::vector<int32_t> ids;
    for (auto& s : store->Get<TestScore>()) ids.push_back(s->ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 7}));
    EXPECT_EQ(store->Get<ArchivedScore>().size(), 1u);
    EXPECT_TRUE(store->Get<FlavourStock>().empty());
    EXPECT_EQ(store->GetLong("Money"), 0);
    EXPECT_EQ(Rows("SELECT ID, Points FROM TestScore"),
              (std::vector<std::vector<SqlValue>>{{I(1), I(1)}, {I(2), I(2)}, {I(7), I(3)}}));
    EXPECT_TRUE(Rows("SELECT * FROM HashedLong").empty());

    // A record that cannot be taken (no key left after the largest) changes nothing.
    DataMap bad{{&RecordTypeOf<TestScore>(), {Score(std::numeric_limits<int32_t>::max(), 1), Score(0, 2)}}};
    EXPECT_THROW(store->ApplyData(bad), std::overflow_error);
    EXPECT_EQ(store->Get<TestScore>().size(), 3u);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TestScore")[0][0], I(3));
    DataMap withNull{{&RecordTypeOf<TestScore>(), {nullptr}}};
    EXPECT_THROW(store->ApplyData(withNull), std::invalid_argument);
    EXPECT_EQ(store->Get<TestScore>().size(), 3u);

    // The snapshot lists every type in cache order.
    auto snapshot = store->GetData();
    // One entry for each of the seven tables, types without records included. The four key-value
    // types come first, so TestScore is at index 4.
    ASSERT_EQ(snapshot.size(), 7u);
    EXPECT_EQ(snapshot[0].type, &RecordTypeOf<PrefLong>());
    EXPECT_EQ(snapshot[4].type, &RecordTypeOf<TestScore>());
    EXPECT_EQ(snapshot[4].records.size(), 3u);
}

TEST_F(DataHelperTest, PauseWritesEverythingAndStoresThePauseTime) {
    fixture.Engine().Clock().Set(638'000'000'000'000'000);
    store->Set(Score(1, 10));
    // This goes through the application, so unlike the helper Rows it also stores the pause time.
    engine::Application::Pause();
    {
        // Another connection sees the rows at once: the queue was written before Pause returned.
        SqliteDatabase database(fixture.DatabasePath());
        EXPECT_EQ(database.Query("SELECT COUNT(*) FROM TestScore")[0][0], I(1));
        EXPECT_EQ(database.Query("SELECT Value FROM HashedLong WHERE PrefName = 'DataHelper_pause_time'")[0][0],
                  I(638'000'000'000'000'000));
    }
    EXPECT_EQ(store->GetPauseTime(), 638'000'000'000'000'000);
    // The clock moves on before resuming, so a pause time rewritten by the resume would differ
    // from the first one.
    fixture.Engine().Clock().Set(638'000'000'100'000'000);
    engine::Application::Resume(); // resuming changes nothing
    EXPECT_EQ(store->GetPauseTime(), 638'000'000'000'000'000);

    // Ending the store writes its queue and the pause time too.
    store->Set(Score(2, 20));
    store = fixture.Restart();
    EXPECT_EQ(store->Get<TestScore>().size(), 2u);
    // The clock was moved after the first pause, so this passes only if the ending store wrote the
    // time anew.
    EXPECT_EQ(store->GetPauseTime(), fixture.Engine().Clock().UtcNowTicks()); // the time it ended
}

TEST_F(DataHelperTest, AFailingStatementIsLoggedAndTheRestStillRun) {
    engine::Log::Capture log;
    // The table vanishes from the file while the store still counts on it, so the write below
    // fails inside the writer and not in the call to Set.
    ExecuteOutside("DROP TABLE FlavourStock");
    store->Set(Score(1, 1));
    store->Set(std::make_shared<FlavourStock>());
    store->Set(Score(2, 2));
    // The failing write was queued between two good ones; both must arrive, so an error may
    // neither stop the queue nor undo its neighbours.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TestScore")[0][0], I(2));
    bool reported = false;
    for (const auto& entry : log.Entries())
        reported =
            reported || (entry.type == engine::LogType::Error && entry.text.find("no such table") != std::string::npos);
    EXPECT_TRUE(reported);
    // The failed write is not taken back in memory, so memory and file differ from here until a
    // later write succeeds.
    EXPECT_EQ(store->Get<FlavourStock>().size(), 1u); // memory keeps the new state
}

TEST_F(DataHelperTest, AnOlderTableGetsItsMissingColumnsAndKeepsItsRows) {
    fixture.Close();
    {
        SqliteDatabase database(fixture.DatabasePath());
        database.Execute("DROP TABLE TestScore");
        // Only two of the seven columns exist, so opening has to add the other five and leave the
        // row in place.
        database.Execute("CREATE TABLE TestScore (ID integer primary key not null, Points bigint)");
        database.Execute("INSERT INTO TestScore VALUES (4, 40)");
    }
    store = fixture.Open();
    auto old = store->Get<TestScore>(4);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->Points, 40);
    EXPECT_EQ(old->Name, ""); // a null column reads as the default
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM pragma_table_info('TestScore')")[0][0], I(7));

    // The cast is not checked at run time; it holds as long as the fixture builds its store on the
    // SQLite container.
    auto& container = static_cast<Library::Data::SqliteDataContainer&>(*store->Data());
    container.AddIntColumnIfNeed(RecordTypeOf<TestScore>(), "Extra");
    // Asking again for a column that exists does nothing, so these calls can be repeated. The next
    // one names Points, which exists with another type, and must not add a second column.
    container.AddIntColumnIfNeed(RecordTypeOf<TestScore>(), "Extra");
    container.AddStringColumnIfNeed(RecordTypeOf<TestScore>(), "Points");
    // The cid counts from 0, so the seven regular columns are 0 to 6, Kind is the last of them and
    // Extra comes at 7. Extra has the default 0, while a column added at opening has none, which
    // is why old rows read null there.
    EXPECT_EQ(Rows("SELECT name, type, dflt_value FROM pragma_table_info('TestScore') WHERE cid >= 6"),
              (std::vector<std::vector<SqlValue>>{{T("Kind"), T("INTEGER"), SqlValue{}},
                                                  {T("Extra"), T("INTEGER"), T("0")}}));
}

TEST_F(DataHelperTest, AFileThatIsNotADatabaseIsAnErrorAndStaysUntouched) {
    fixture.Close();
    const std::string garbage = "this is a text file, not a database; it must survive as it is\n";
    { std::ofstream(fixture.DatabasePath(), std::ios::binary | std::ios::trunc) << garbage; }
    // The message must give both the reason and the path, so that a report shows which file could
    // not be opened.
    try {
        fixture.Open();
        FAIL() << "opening a non-database must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("not a database"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(fixture.DatabasePath()), std::string::npos);
    }
    std::ifstream in(fixture.DatabasePath(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    // Equal bytes show that a file which is no database is neither replaced by a new one nor given
    // a header.
    EXPECT_EQ(content.str(), garbage);
}

namespace {

// Reads a stored value every frame, as a screen shows the money.
struct MoneyLabel : engine::Component {
    Library::Data::DataHelper* store = nullptr;
    int frames = 0;
    // A value no test stores, so a label that has never read can be told from one that read 0.
    int64_t shown = -1;
    void Update() override {
        // Counted before the read, so a frame whose read throws is counted too.
        ++frames;
        shown = store->GetLong("Money");
    }
};

} // namespace

// An error thrown in a component's Update must end only that update: the engine logs it and calls
// the component again in the next frame.
TEST_F(DataHelperTest, ATamperedRowReadDuringAFrameIsLoggedAndTheGameGoesOn) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<MoneyLabel>();
    label->store = store;
    store->SetLong("Money", 5);
    fixture.Engine().Step();
    EXPECT_EQ(label->shown, 5);
    engine::Log::Capture log;
    // The digest still belongs to 5, so the label's next read fails.
    store->ApplyData({{&RecordTypeOf<HashedLong>(), {std::make_shared<HashedLong>("Money", 999999, Md5("Money5"))}}});
    ASSERT_NO_THROW(fixture.Engine().RunFrames(3));
    // One frame before the bad row and three after it. The first of those three throws and resets
    // the row, and the other two read 0; a label that was no longer updated would have stopped at
    // 2.
    EXPECT_EQ(label->frames, 4);
    EXPECT_EQ(label->shown, 0); // the frames after the error read the reset row
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Exception);
    EXPECT_EQ(log.Entries()[0].text, "Value for 'Money' corrupted: v=999999; h=" + Md5("Money5") + "; hs=Money999999");
}
