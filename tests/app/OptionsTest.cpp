/*
 * Runs the game as a separate process with various command lines and checks its exit code, its
 * output and whether a data folder appears. Refused options must end with code 2, a message and
 * the usage text on the error stream, and no folder. Accepted ones must end with code 0 and log
 * what was used. Each test gets its input files from the fixture's temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/Options.h"
#include "tests/app/VorrelProcess.h"

using apptest::RunVorrel;
using apptest::TempFolder;
using testing::HasSubstr;

namespace {

class OptionsTest : public testing::Test {
protected:
    OptionsTest() {
        std::ofstream(_folder / "file") << "not a folder";
        std::ofstream(_folder / "endless.txt") << "tap AcceptButton\nwait 1\n";
        std::ofstream(_folder / "quits.txt") << "wait 1\nquit\n";
        std::ofstream(_folder / "broken.txt") << "wait 1\njump\n";
        std::filesystem::create_directories(_folder / "folder");
    }
    std::string At(const std::string& name) const { return (_folder / name).string(); }
    // Only names the folder and never creates it, so its existence after a run shows that the game
    // wrote something.
    std::string FreshDataDir() const { return At("data"); }

    TempFolder _folder;
};

TEST_F(OptionsTest, BadValuesAreRefusedNamingTheOptionAndValueBeforeAnythingIsWritten) {
    struct Case {
        std::vector<std::string> args;
        std::string said; // in the message, beside the option's name
    };
    const std::vector<Case> cases = {
        {{"--seconds", "abc"}, "--seconds 'abc'"},
        {{"--seconds", "1abc"}, "--seconds '1abc'"},
        {{"--seconds", "-1"}, "--seconds '-1'"},
        {{"--seconds", "nan"}, "--seconds 'nan'"},
        {{"--seconds", "inf"}, "--seconds 'inf'"},
        {{"--seconds", "1e9"}, "--seconds '1e9'"},
        {{"--seconds", ""}, "--seconds ''"},
        {{"--seconds=2", "--seconds", "3"}, "--seconds is given twice"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--data-dir", ""}, "--data-dir ''"},
        {{"--data-dir", At("file")}, "is a file"},
        {{"--data-dir", At("file") + "/below"}, "is a file"},
        {{"--script", At("missing.txt")}, "--script '" + At("missing.txt") + "'"},
        {{"--script", At("folder")}, "--script '" + At("folder") + "'"},
        {{"--script", At("broken.txt")}, "line 2"},
        {{"--script", At("quits.txt"), "--seconds", "2"}, "quits at line 2"},
        {{"--seed", "abc"}, "--seed 'abc'"},
        {{"--seed", "-1"}, "--seed '-1'"},
        {{"--seed", "4294967296"}, "--seed '4294967296'"},
        {{"--start-time", "2026-12-26"}, "--start-time '2026-12-26'"},
        {{"--start-time", "2026-12-26T12:00:00+01:00"}, "--start-time"},
        {{"--start-time", "2026-13-01T00:00:00Z"}, "--start-time"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--speed", "2"}, "unknown option --speed"},
        {{"play"}, "unexpected 'play'"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        // Cases about other options get a fresh data folder in front, so that the check below can
        // tell whether the run created it. Cases about --data-dir pass their own value, and a
        // second one would disturb what they test.
        if (c.args[0] != "--data-dir") args.insert(args.begin(), {"--data-dir", FreshDataDir()});
        std::string out, err;
        EXPECT_EQ(RunVorrel(args, &out, &err), 2) << c.said;
        EXPECT_THAT(err, HasSubstr(c.said));
        EXPECT_THAT(err, HasSubstr("usage: vorrel")) << c.said;
        EXPECT_EQ(out, "") << c.said;
        EXPECT_FALSE(std::filesystem::exists(FreshDataDir())) << c.said;
    }
}

TEST_F(OptionsTest, AScriptThatCannotBeReadIsRefused) {
    // Removing the permissions does not stop root from reading the file, so the refusal could not
    // be provoked.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    std::ofstream(At("secret.txt")) << "wait 1\n";
    std::filesystem::permissions(At("secret.txt"), std::filesystem::perms::none);
    std::string err;
    EXPECT_EQ(RunVorrel({"--data-dir", FreshDataDir(), "--script", At("secret.txt")}, nullptr, &err), 2);
    EXPECT_THAT(err, HasSubstr("--script '" + At("secret.txt") + "'"));
}

TEST_F(OptionsTest, HelpListsEveryOptionAndRunsNothing) {
    std::string out;
    EXPECT_EQ(RunVorrel({"--data-dir", FreshDataDir(), "--help"}, &out), 0);
    // The expected text comes from the program's own option table, so an option added there is
    // checked here without a change to this test.
    for (const auto& row : app::OptionTable()) {
        EXPECT_THAT(out, HasSubstr(std::string("[") + row.name)) << "synopsis";
        EXPECT_THAT(out, HasSubstr(row.help));
    }
    EXPECT_FALSE(std::filesystem::exists(FreshDataDir()));
}

TEST_F(OptionsTest, WithoutAPlanTheGameSaysWhatItDidWhereItsDataIsAndHowToPlay) {
    std::string out;
    EXPECT_EQ(RunVorrel({"--data-dir", FreshDataDir()}, &out), 0);
    EXPECT_THAT(out, HasSubstr("[vorrel] data folder " + FreshDataDir()));
    // With neither a script nor --seconds, the run ends after a single frame.
    EXPECT_THAT(out, HasSubstr("[vorrel] stopped after 1 frames"));
    EXPECT_THAT(out, HasSubstr("to play, give a driver script (--script FILE)"));
}

TEST_F(OptionsTest, SeedAndStartTimeAreTakenAndLoggedForAReplay) {
    std::string out;
    EXPECT_EQ(RunVorrel({"--data-dir", FreshDataDir(), "--seed", "42", "--start-time", "2026-12-26T12:00:00Z",
                         "--seconds", "0.5"},
                        &out),
              0);
    EXPECT_THAT(out, HasSubstr("random seed 42, start time 2026-12-26T12:00:00Z"));
    // Half a second gives 30 frames, which is 60 frames per second of game time.
    EXPECT_THAT(out, HasSubstr("stopped after 30 frames"));
}

TEST_F(OptionsTest, DrawnSeedIsLoggedWithTheWayToReplayIt) {
    std::string out;
    // No --seed is passed, so the game has to draw one itself.
    EXPECT_EQ(RunVorrel({"--data-dir", FreshDataDir()}, &out), 0);
    EXPECT_THAT(out, HasSubstr("(replay with --seed "));
}

TEST_F(OptionsTest, SecondsAfterAScriptRunOnceTheScriptEnds) {
    std::string out;
    EXPECT_EQ(RunVorrel({"--data-dir", FreshDataDir(), "--script", At("endless.txt"), "--seconds=2"}, &out), 0);
    // The tap waits for the consent view, then one second of waiting, then two more.
    const auto at = out.find("stopped after ");
    // Checked before the number is read, since adding 14 to npos would wrap around to a wrong
    // position.
    ASSERT_NE(at, std::string::npos) << out;
    // The searched text is 14 characters long, so the substring starts at the frame count, and
    // stoi stops at the space after it. Three seconds at 60 frames each make 180, and the wait for
    // the tap must push the count above that.
    EXPECT_GT(std::stoi(out.substr(at + 14)), 180);
}

} // namespace
