/*
 * Runs two key-value stores against one cloud file to check merging, failure and completion order.
 * A value set on a device stays local until a synchronisation succeeds. The phone is the shared
 * instance and completes its requests when the engine steps, while the tablet is built by hand and
 * completes them in Update(). The fixture records the phone's completions only.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "sdk/cloud/CloudKeyValueStore.h"

using sdk::CloudAccountStatus;
using sdk::CloudKeyValueStore;
using sdk::SynchronizeResult;

namespace {

class CloudKeyValueStoreTest : public ::testing::Test {
protected:
    // Two devices of one player share the cloud's file.
    engine::Engine eng;
    CloudKeyValueStore& phone = CloudKeyValueStore::Get();
    CloudKeyValueStore tablet{eng};
    std::vector<SynchronizeResult> results;

    void SetUp() override {
        tablet.SetCloudFile(phone.CloudFile());
        phone.AddSynchronizeListener([this](const SynchronizeResult& r) { results.push_back(r); });
    }
    // Returns the raw text, so checks cover exactly what was written. A file that cannot be opened
    // reads as an empty string.
    std::string CloudText() {
        std::ifstream in(phone.CloudFile());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

} // namespace

TEST_F(CloudKeyValueStoreTest, ASynchronisationCarriesValuesBetweenDevices) {
    int changes = 0;
    tablet.AddSavedDataChangeListener([&] { ++changes; });
    phone.SetString("DATA_SAVE", "copy 1");
    int64_t request = phone.Synchronize();
    EXPECT_TRUE(results.empty()); // it completes on a later frame
    eng.Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].request, request);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(CloudText(), R"({"DATA_SAVE":"copy 1"})");
    // A finished synchronisation leaves no temporary file beside the cloud's.
    EXPECT_FALSE(std::filesystem::exists(phone.CloudFile() + ".tmp"));

    EXPECT_EQ(tablet.GetString("DATA_SAVE"), ""); // not there before the tablet synchronises
    tablet.Synchronize();
    tablet.Update();
    EXPECT_EQ(tablet.GetString("DATA_SAVE"), "copy 1");
    EXPECT_EQ(changes, 1);
    // The device's own change wins over the cloud's older value.
    tablet.SetString("DATA_SAVE", "copy 2");
    // The phone's two requests are made first but complete in eng.Step(), after tablet.Update()
    // has written "copy 2". The phone therefore ends with the tablet's value, which means it reads
    // the file on completion and not when asked.
    phone.Synchronize();
    phone.Synchronize();
    tablet.Synchronize();
    tablet.Update();
    eng.Step();
    EXPECT_EQ(phone.GetString("DATA_SAVE"), "copy 2");
    // One result is left from the first synchronisation and two are new.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_LT(results[1].request, results[2].request); // one completion per request, in order
}

TEST_F(CloudKeyValueStoreTest, AnUnavailableCloudOrAccountFailsAndKeepsTheChange) {
    phone.SetString("k", "v");
    phone.SetAvailable(false);
    phone.Synchronize();
    eng.Step();
    EXPECT_FALSE(results.back().success);
    // The failed attempt did not create the file either.
    EXPECT_FALSE(std::filesystem::exists(phone.CloudFile()));
    phone.SetAvailable(true);
    std::vector<CloudAccountStatus> statuses;
    phone.AddUserChangeListener([&](CloudAccountStatus s) { statuses.push_back(s); });
    // The cloud is available again, so this failure is due to the account alone.
    phone.ChangeUser(CloudAccountStatus::NO_ACCOUNT);
    phone.Synchronize();
    eng.Step();
    EXPECT_FALSE(results.back().success);
    phone.ChangeUser(CloudAccountStatus::AVAILABLE);
    phone.Synchronize();
    eng.Step();
    EXPECT_TRUE(results.back().success);
    EXPECT_EQ(CloudText(), R"({"k":"v"})"); // the change waited for a synchronisation that worked
    EXPECT_EQ(statuses, (std::vector{CloudAccountStatus::NO_ACCOUNT, CloudAccountStatus::AVAILABLE}));
}

TEST_F(CloudKeyValueStoreTest, ADamagedCloudFileFailsTheSynchronisationAndIsLeftAlone) {
    { std::ofstream(phone.CloudFile()) << "{not json"; }
    engine::Log::Capture log;
    // A pending change gives the synchronisation something to write, so the unchanged text below
    // shows that it stopped before writing.
    phone.SetString("k", "v");
    phone.Synchronize();
    eng.Step();
    EXPECT_FALSE(results.back().success);
    EXPECT_EQ(CloudText(), "{not json");
    EXPECT_EQ(log.Entries().at(0).type, engine::LogType::Warning);
}

TEST_F(CloudKeyValueStoreTest, HeldSynchronisationsCompleteWhenReleased) {
    // Requests now pile up: the three frames below complete none of the two.
    phone.SetHoldSynchronizations(true);
    phone.Synchronize();
    phone.Synchronize();
    eng.RunFrames(3);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(phone.PendingSynchronizations(), 2u);
    // Completes one of the two held requests; the call without a number further down completes the
    // other.
    phone.CompleteSynchronizations(1);
    EXPECT_EQ(results.size(), 1u);
    // A listener may remove itself, and another, while it is called.
    int later = 0;
    CloudKeyValueStore::ListenerId second = 0;
    // Both ids are captured by reference because they are assigned only after this lambda has been
    // made.
    CloudKeyValueStore::ListenerId first = phone.AddSynchronizeListener([&](const SynchronizeResult&) {
        phone.RemoveListener(first);
        phone.RemoveListener(second);
    });
    second = phone.AddSynchronizeListener([&](const SynchronizeResult&) { ++later; });
    // The first listener removes the second before its turn, so later stays 0: a removal takes
    // effect within the same round of calls. The fixture's own listener is still called, which
    // brings the results to two.
    phone.CompleteSynchronizations();
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(later, 0);
}
