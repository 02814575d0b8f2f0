/*
 * Checks the cloud save from store to cloud copy and back, with the cloud's synchronisations held,
 * failed or left unanswered as a test needs. A save synchronises, writes one JSON text under a
 * single key and synchronises again; a load synchronises, parses that text and hands the records
 * to its callback. Applying them to the store is a separate step the tests take themselves. One
 * static flag, InAction, lets a single operation run at a time, and it must be false again when a
 * test ends. The engine has to run frames for the answers to arrive.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "foundation/cloud/SavingHelper.h"
#include "foundation/cloud/ServicesHelper.h"
#include "sdk/cloud/CloudKeyValueStore.h"
#include "tests/foundation/data/TestRecords.h"

using namespace storetest;
using App::LoadProgress;
using App::SavingHelper;
using Library::Data::DataMap;
using nlohmann::ordered_json;
using sdk::CloudKeyValueStore;

namespace {

// The data service's part that the cloud save uses, over the test store.
class StoreSource : public App::ICloudDataSource {
public:
    // Binds to the caller's pointer, not to the object behind it. When a test assigns the store
    // returned by Restart(), the source follows to the new one.
    explicit StoreSource(Library::Data::DataHelper*& store) : _store(store) {}
    DataMap GetAllData() override { return _store->GetData(); }

private:
    Library::Data::DataHelper*& _store;
};

class SavingHelperTest : public ::testing::Test {
protected:
    SavingHelperTest() {
        saving = engine::GameObject::Create("Saving")->AddComponent<SavingHelper>();
        // The source is handed over before any save, as a save reads its records through it.
        saving->Construct(source);
        // A fixed time makes the save time in the copy predictable.
        fixture.Engine().Clock().Set(638'500'000'000'000'000);
    }
    // The flag is static and outlives the helper, so one left true here would make the following
    // tests' operations be refused.
    ~SavingHelperTest() override { EXPECT_FALSE(SavingHelper::InAction) << "every operation ends"; }

    // Empty means that no answer came before the run limit, so comparing with true or false also
    // fails when the callback was not called.
    std::optional<bool> Save() {
        std::optional<bool> result;
        saving->SaveGame([&](bool success) { result = success; });
        fixture.Engine().RunUntil([&] { return result.has_value(); }, 10);
        return result;
    }
    // The load's outcome: not called back, called back with nothing, or with records.
    struct Loaded {
        bool called = false;
        std::optional<DataMap> data;
    };
    // Tells three outcomes apart: a refused load is not called back, a failed or empty one is
    // called back with nothing, and a good one brings records. The callback writes to a local, so
    // the load has to end within these three frames.
    Loaded Load() {
        Loaded loaded;
        saving->LoadCloudData([&](const std::optional<DataMap>& data) {
            loaded.called = true;
            loaded.data = data;
        });
        fixture.Engine().RunFrames(3);
        return loaded;
    }
    void PutCopy(const std::string& text) {
        // Puts any text in place of the copy, as if another device had saved it. The step lets
        // this synchronisation finish before a load starts its own.
        cloud.SetString(SavingHelper::DATA_KEY, text);
        cloud.Synchronize();
        fixture.Engine().Step();
    }
    // The ordered type keeps the members in the order of the text, which the order checks rely on.
    ordered_json CloudCopy() { return ordered_json::parse(cloud.GetString(SavingHelper::DATA_KEY)); }

    // The order of these members matters: the store is opened from the fixture, and the source
    // binds to the store pointer.
    StoreFixture fixture;
    Library::Data::DataHelper* store = fixture.Open();
    StoreSource source{store};
    CloudKeyValueStore& cloud = CloudKeyValueStore::Get();
    SavingHelper* saving = nullptr;
};

} // namespace

TEST_F(SavingHelperTest, ASaveWritesTheCopyAndALoadBringsItBack) {
    auto score = Score(0, 77, "Zebra-Stripe-42");
    score->Kind = Flavour::SWEET;
    store->Set(score);
    store->SetLong("Money", 1500);
    store->SetString("Nick", "Wren");
    EXPECT_EQ(Save(), true);

    ordered_json copy = CloudCopy();
    std::vector<std::string> members;
    for (auto& [name, value] : copy.items()) members.push_back(name);
    // Seven record types and then the save time. Types without records, such as
    // Tests.ArchivedScore, are written too, so a load can tell an empty type from an unknown one.
    EXPECT_EQ(members,
              (std::vector<std::string>{"Library.Data.PrefLong", "Library.Data.HashedLong", "Library.Data.HashedString",
                                        "Library.Data.HashedDouble", "Tests.TestScore", "Tests.ArchivedScore",
                                        "Tests.FlavourStock", "SavingHelper_save_time"}));
    EXPECT_TRUE(copy["Tests.TestScore"].is_string());
    // The rows of a type are a JSON text inside the JSON, hence the second parse. Enums are
    // written as numbers, here 4 for SWEET, and the record made with 0 has been given ID 1.
    EXPECT_EQ(ordered_json::parse(copy["Tests.TestScore"].get<std::string>()),
              ordered_json::parse(R"([{"ID":1,"Points":77,"Done":false,"Ratio":0.0,"Precise":0.0,)"
                                  R"("Name":"Zebra-Stripe-42","Kind":4,"Shown":false}])"));

    // Another state in between; the load hands the saved records back and applying them restores it.
    store->Set(Score(0, 5));
    // Changes the values after the save, so that the old ones can come from nowhere but the cloud
    // copy.
    store->SetLong("Money", 3);
    auto loaded = Load();
    ASSERT_TRUE(loaded.called);
    ASSERT_TRUE(loaded.data.has_value());
    // The load leaves the store alone; this call replaces its contents.
    store->ApplyData(*loaded.data);
    // One record, not two: applying replaces the records of a type and does not merge them.
    ASSERT_EQ(store->Get<TestScore>().size(), 1u);
    EXPECT_EQ(store->Get<TestScore>(1)->Name, "Zebra-Stripe-42");
    EXPECT_EQ(store->Get<TestScore>(1)->Kind, Flavour::SWEET);
    EXPECT_EQ(store->GetLong("Money"), 1500);
    EXPECT_EQ(store->GetString("Nick"), "Wren");
    // Reopening the store shows that the applied values were stored and not just held in memory.
    store = fixture.Restart();
    EXPECT_EQ(store->GetLong("Money"), 1500);
}

TEST_F(SavingHelperTest, TheSaveTimeIsTheLastMemberAndTheLoadSkipsIt) {
    EXPECT_EQ(Save(), true);
    auto copy = CloudCopy();
    EXPECT_EQ(copy.items().begin().key(), "Library.Data.PrefLong");
    EXPECT_EQ(copy.back(), "638500000000000000"); // the clock when the save started
    auto loaded = Load();
    ASSERT_TRUE(loaded.data.has_value());
    // The copy has eight members; without the save time seven are left, and types with no records
    // count too.
    EXPECT_EQ(loaded.data->size(), 7u);
}

// The answer of a save depends on the synchronisation after its write. Both are pending at once;
// completing the first gives no result, and the second is completed while the cloud is
// unavailable, so the save reports false.
TEST_F(SavingHelperTest, ASaveReportsOnlyAfterTheSynchronisationThatFollowsItsWrite) {
    cloud.SetHoldSynchronizations(true);
    std::optional<bool> result;
    saving->SaveGame([&](bool success) { result = success; });
    EXPECT_EQ(cloud.PendingSynchronizations(), 2u);
    cloud.CompleteSynchronizations(1); // the one before the write
    EXPECT_FALSE(result.has_value());
    cloud.SetAvailable(false);
    cloud.CompleteSynchronizations(1);
    EXPECT_EQ(result, false);

    // The other way round: a failed first synchronisation does not decide the save.
    cloud.SetAvailable(false);
    // Clears the false from the first half, which would otherwise hide a save that gives no
    // answer.
    result.reset();
    saving->SaveGame([&](bool success) { result = success; });
    cloud.CompleteSynchronizations(1);
    cloud.SetAvailable(true);
    cloud.CompleteSynchronizations(1);
    EXPECT_EQ(result, true);
}

TEST_F(SavingHelperTest, OneOperationAtATime) {
    cloud.SetHoldSynchronizations(true);
    std::vector<std::string> calls;
    saving->SaveGame([&](bool success) { calls.push_back(success ? "first true" : "first false"); });
    saving->SaveGame([&](bool success) { calls.push_back(success ? "second true" : "second false"); });
    // The refusal comes within the call, while the first save is still waiting, so it is heard
    // first.
    EXPECT_EQ(calls, std::vector<std::string>{"second false"});
    // A load refused because of a running save is silent. A caller cannot count on its callback in
    // that case.
    saving->LoadCloudData([&](const std::optional<DataMap>&) { calls.push_back("load"); });
    // Lets the waiting synchronisations finish, and with them the first save.
    cloud.SetHoldSynchronizations(false);
    fixture.Engine().RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"second false", "first true"})); // the load never calls back
    EXPECT_FALSE(SavingHelper::InAction);
}

TEST_F(SavingHelperTest, AnEmptyCloudOrAFailedSynchronisationHandsNothingOver) {
    auto empty = Load();
    EXPECT_TRUE(empty.called);
    EXPECT_FALSE(empty.data.has_value());

    // The device still holds an earlier copy, but the synchronisation fails: nothing stale is applied.
    EXPECT_EQ(Save(), true);
    cloud.SetAvailable(false);
    engine::Log::Capture log;
    auto failed = Load();
    EXPECT_TRUE(failed.called);
    EXPECT_FALSE(failed.data.has_value());
    EXPECT_TRUE(log.Contains("[SavingHelper] - Result:False"));
}

TEST_F(SavingHelperTest, NamesMatchIgnoringCaseAndALaterDuplicateWins) {
    // Both spellings name the same type. The second has two records and replaces the single record
    // of the first, so two remain, not three. The empty list for the hashed longs is still an
    // entry, which gives 2 entries in all.
    PutCopy(R"({"tests.testscore":"[{\"ID\":1,\"Points\":1}]",)"
            R"("TESTS.TESTSCORE":"[{\"ID\":2,\"Points\":2},{\"ID\":3,\"Points\":3}]",)"
            R"("library.data.hashedlong":"[]","SavingHelper_save_time":"5"})");
    // Gives the store a record of a type the copy does not mention, to see it removed.
    store->Set(std::make_shared<FlavourStock>());
    auto loaded = Load();
    ASSERT_TRUE(loaded.data.has_value());
    ASSERT_EQ(loaded.data->size(), 2u);
    EXPECT_EQ(loaded.data->at(0).type, &RecordTypeOf<TestScore>());
    EXPECT_EQ(loaded.data->at(0).records.size(), 2u);
    store->ApplyData(*loaded.data);
    EXPECT_EQ(store->Get<TestScore>().size(), 2u);
    EXPECT_TRUE(store->Get<FlavourStock>().empty()); // a type the copy lacks is empty afterwards
}

TEST_F(SavingHelperTest, ACopyThatDoesNotFitIsRejectedWhole) {
    store->Set(Score(1, 10));
    // The cases cover text that is not JSON, a top level that is no object, rows that are no text
    // or no list, and values outside their type: 1e400 exceeds a double and 4294967296 is 2^32,
    // one past 32 unsigned bits. One bad record spoils the whole copy: the ID "two" also discards
    // the good record before it. An unreadable number spoils it even in the member "x", which
    // would otherwise just be skipped.
    for (const char* bad :
         {R"(not json)", R"(["a"])", R"({"Tests.TestScore":5})", R"({"Tests.TestScore":"[]","x":1e400})",
          R"({"Tests.TestScore":"[{\"ID\":1,\"Precise\":1e400}]"})",
          R"({"Tests.TestScore":"[{\"ID\":1},{\"ID\":\"two\"}]"})", R"({"Tests.TestScore":"[{\"ID\":1,\"Kind\":99}]"})",
          R"({"Tests.FlavourStock":"[{\"Kind\":3,\"Count\":-1}]"})", R"({"Tests.TestScore":"[{\"ID\":4294967296}]"})",
          R"({"Tests.TestScore":"{\"ID\":1}"})", R"({"Tests.TestScore":"[{\"ID\":1)"}) {
        PutCopy(bad);
        // A new capture for each case, so an error logged for an earlier text cannot pass for this
        // one.
        engine::Log::Capture log;
        auto loaded = Load();
        EXPECT_TRUE(loaded.called) << bad;
        EXPECT_FALSE(loaded.data.has_value()) << bad;
        bool reported = false;
        // Goes through the entries because the log type matters and the text after the fixed
        // beginning differs from case to case.
        for (const auto& e : log.Entries())
            reported = reported ||
                       (e.type == engine::LogType::Error &&
                        e.text.starts_with("[SavingHelper] - GetCloudProgress - the cloud copy cannot be loaded: "));
        EXPECT_TRUE(reported) << bad;
    }
    // The rejected loads left the stored record as it was.
    EXPECT_EQ(store->Get<TestScore>(1)->Points, 10);
}

// Unknown names do not reject a copy, unlike bad values. The unknown properties of a type are
// gathered into one warning, each named once and in alphabetical order: 'Extra' occurs in both
// records and before 'Bonus', but is listed once and after it.
TEST_F(SavingHelperTest, UnknownMembersAndPropertiesAreSkippedWithAWarning) {
    PutCopy(R"({"Tests.TestScore":"[{\"ID\":1,\"Points\":7,\"Extra\":0},{\"ID\":2,\"Extra\":1,\"Bonus\":2}]",)"
            R"("Tests.Unknown":"[]","SavingHelper_save_time":"5"})");
    engine::Log::Capture log;
    auto loaded = Load();
    ASSERT_TRUE(loaded.data.has_value());
    ASSERT_EQ(loaded.data->size(), 1u);
    EXPECT_EQ(loaded.data->at(0).records.size(), 2u);
    EXPECT_TRUE(log.Contains(
        "[SavingHelper] - Deserialization : the member 'Tests.Unknown' is no record type of the store; skipped"));
    EXPECT_TRUE(
        log.Contains("[SavingHelper] - Deserialization : Tests.TestScore has no property 'Bonus', 'Extra'; skipped"));
    store->ApplyData(*loaded.data);
    EXPECT_EQ(store->Get<TestScore>(1)->Points, 7);
}

TEST_F(SavingHelperTest, ASynchronisationThatNeverAnswersTimesOut) {
    cloud.SetHoldSynchronizations(true);
    std::optional<bool> saved;
    saving->SaveGame([&](bool success) { saved = success; });
    // Stops one second short of the limit; the two seconds that follow carry the clock past it.
    fixture.Engine().RunSeconds(App::SynchronizeTimeout::TIMEOUT_SECONDS - 1);
    EXPECT_FALSE(saved.has_value()); // still waiting
    EXPECT_TRUE(SavingHelper::InAction);
    fixture.Engine().RunSeconds(2);
    EXPECT_EQ(saved, false);
    EXPECT_FALSE(SavingHelper::InAction);

    // A counter and not a flag, to catch a callback that comes a second time when the late answers
    // arrive.
    int loads = 0;
    saving->LoadCloudData([&](const std::optional<DataMap>& data) {
        ++loads;
        EXPECT_FALSE(data.has_value());
    });
    // This load can start because the timeout of the save cleared InAction.
    fixture.Engine().RunSeconds(App::SynchronizeTimeout::TIMEOUT_SECONDS + 1);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(SavingHelper::InAction);
    cloud.CompleteSynchronizations(); // answers that come too late change nothing
    fixture.Engine().RunFrames(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(saved, false);
}

// Changing a stored value without its hash is noticed when the value is read, not when the copy is
// loaded or applied. The first read throws and the second gives 0, so the order of the last two
// checks matters.
TEST_F(SavingHelperTest, AValueEditedInTheCopyFailsItsFirstRead) {
    store->SetLong("Money", 100);
    EXPECT_EQ(Save(), true);
    auto copy = CloudCopy();
    auto rows = ordered_json::parse(copy["Library.Data.HashedLong"].get<std::string>());
    for (auto& row : rows)
        if (row["PrefName"] == "Money") row["Value"] = 1'000'000;
    // The rows go back as a text, the form in which the load expects them.
    copy["Library.Data.HashedLong"] = rows.dump();
    PutCopy(copy.dump());
    auto loaded = Load();
    ASSERT_TRUE(loaded.data.has_value());
    store->ApplyData(*loaded.data);
    EXPECT_THROW(store->GetLong("Money"), std::runtime_error);
    EXPECT_EQ(store->GetLong("Money"), 0);
}

TEST_F(SavingHelperTest, TheLogFollowsTheSaveWithoutItsContents) {
    store->SetString("Secret", "Zebra-Stripe-42");
    // Starts after the secret is stored, so the lines examined are those of the save.
    engine::Log::Capture log;
    EXPECT_EQ(Save(), true);
    auto lines = log.Lines();
    for (const auto& line : lines) EXPECT_EQ(line.find("Zebra-Stripe-42"), std::string::npos) << line;
    // These lines must come in this order, but others may stand between them. Of the seven types
    // just the first is listed with its start and end.
    std::vector<std::string> expected{"[SavingHelper] - CompleteSaveGame - CompleteSaveGame",
                                      "[SavingHelper] - CompleteSaveGame - Listener - OnSynchronize",
                                      "[SavingHelper] - CompleteSaveGame - DATA 7",
                                      "[SavingHelper] - Serialization : 7",
                                      "[SavingHelper] - Serialization cycle START iteration  0   Library.Data.PrefLong",
                                      "[SavingHelper] - Serialization cycle END iteration  0   Library.Data.PrefLong",
                                      "[SavingHelper] - Serialization cycle end",
                                      "[SavingHelper] - Serialization end",
                                      "[SavingHelper] - CompleteSaveGame - DeleteData",
                                      "[SavingHelper] - CompleteSaveGame - SetData",
                                      "[SavingHelper] - CompleteSaveGame - Synchronize",
                                      "[SavingHelper] - OnGameSaved - Completed",
                                      "[SavingHelper] - OnGameSaved - Completed - _completeHandler != null",
                                      "[SavingHelper] - OnGameSaved - Completed - _completeHandler - Invoke"};
    // Moves on when a line equals the next expected one, so it reaches 14 only if all lines occur
    // in order. If it stops earlier, it points at the first line that was not found.
    size_t at = 0;
    for (const auto& line : lines)
        if (at < expected.size() && line == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "missing or out of order: " << (at < expected.size() ? expected[at] : "");
}

TEST_F(SavingHelperTest, ServicesHelperLogsTheCloudsEvents) {
    engine::Log::Capture log;
    auto* services = engine::GameObject::Create("Services")->AddComponent<App::ServicesHelper>();
    // The finish of a synchronisation is reported after a step, while a change of user is logged
    // within the call.
    cloud.Synchronize();
    fixture.Engine().Step();
    cloud.ChangeUser(sdk::CloudAccountStatus::NO_ACCOUNT);
    EXPECT_TRUE(log.Contains("Received synchronize finish callback."));
    EXPECT_TRUE(log.Contains("Status: True"));
    EXPECT_TRUE(log.Contains("[ServicesHelper] : user change : account status = NO_ACCOUNT"));
    // A disabled component must stop listening. The log is cleared before the next change, so any
    // line found afterwards comes from that change.
    services->SetEnabled(false);
    log.Clear();
    cloud.ChangeUser(sdk::CloudAccountStatus::AVAILABLE);
    EXPECT_TRUE(log.Lines().empty());
}
