/*
 * Checks that preferences set through PlayerPrefs reach a JSON file in the engine's data folder
 * and come back from it. A restart is played by ending one Engine and starting another on the same
 * folder; where two live at once, PlayerPrefs speaks for the one made last and returns to the
 * first when that one ends. Obstacles put in the folder by hand, such as damaged content or
 * directories in place of files, show that neither stored nor pending values get lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folder.
        _folder = fs::temp_directory_path() / ("vorrel-prefs-" + std::to_string(std::random_device()()));
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Engines given these settings share one preferences file, which is what makes a second engine
    // act as a restart.
    Engine::Settings OnFolder() const {
        Engine::Settings settings;
        settings.dataFolder = _folder.string();
        return settings;
    }
    fs::path File() const { return _folder / PlayerPrefs::FILE_NAME; }
    void Write(const fs::path& path, const std::string& content) const {
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // an engine is started. Binary mode keeps the bytes exact for later comparison.
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string Read(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path _folder;
};

TEST_F(PrefsTest, ValuesSurviveARestartOnTheSameFolder) {
    {
        Engine engine(OnFolder());
        PlayerPrefs::SetInt("GdprService.GDPR:0.0.1", 1);
        PlayerPrefs::SetFloat("music_volume", 0.1f);
        PlayerPrefs::SetString("LocaleHelper_key", "ru");
        PlayerPrefs::SetString("empty", "");
        // The ends of the float range are where a decimal text form most easily overflows or
        // rounds to zero when read back.
        PlayerPrefs::SetFloat("largest", std::numeric_limits<float>::max());
        PlayerPrefs::SetFloat("lowest", std::numeric_limits<float>::lowest());
        PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    } // the engine's end writes the file
    Engine engine(OnFolder());
    EXPECT_EQ(PlayerPrefs::GetInt("GdprService.GDPR:0.0.1"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("music_volume"), 0.1f); // exactly the float stored
    EXPECT_EQ(PlayerPrefs::GetString("LocaleHelper_key"), "ru");
    // HasKey is asked because GetString returns an empty string for a missing key too.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // Every finite float is written back as it was: none makes a file the next start rejects.
    EXPECT_EQ(PlayerPrefs::GetFloat("largest"), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("lowest"), std::numeric_limits<float>::lowest());
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
}

TEST_F(PrefsTest, SaveAndPauseWriteAtOnce) {
    Engine engine(OnFolder());
    // Stores 0 and reads with default 1 below, so a value that never reached the disk would show
    // up as 1.
    PlayerPrefs::SetInt("SoundPlayer_enabled", 0);
    PlayerPrefs::Save();
    {
        Engine other(OnFolder()); // reads the disk while the first still runs
        EXPECT_EQ(PlayerPrefs::GetInt("SoundPlayer_enabled", 1), 0);
    }
    PlayerPrefs::SetFloat("sfx_volume", 0.5f);
    // The first engine is still alive and Save was not called again, so only the pause can have
    // written sfx_volume.
    Application::Pause();
    Engine other(OnFolder());
    EXPECT_EQ(PlayerPrefs::GetFloat("sfx_volume"), 0.5f);
}

TEST_F(PrefsTest, MissingKeysAndOtherKindsGiveTheDefault) {
    Engine engine(OnFolder());
    EXPECT_EQ(PlayerPrefs::GetInt("SOUND", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("music_volume", 1.0f), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("country_code"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("SOUND"));

    PlayerPrefs::SetInt("key", 5);
    // The stored int 5 is not converted: a float read gives the default 2, not 5.
    EXPECT_EQ(PlayerPrefs::GetFloat("key", 2.0f), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("key", "none"), "none");
    PlayerPrefs::SetString("key", "text"); // a key holds one kind: the last one set
    EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("key"), "text");

    PlayerPrefs::DeleteKey("key");
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // DeleteAll has to reach the disk as well, so the check for b is made through a second engine.
    PlayerPrefs::Save();
    Engine other(OnFolder());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PrefsTest, ADamagedFileReadsAsEmptyAndIsKept) {
    // In order: cut short, a list at the top, a string where an int belongs, a bare number instead
    // of an object, an int above 2147483647, an unknown kind, and a float above the largest one,
    // about 3.4e38.
    const char* damaged[] = {"{ \"a\": {\"int\": 3",
                             "[1, 2]",
                             "{\"a\": {\"int\": \"3\"}}",
                             "{\"a\": 3}",
                             "{\"a\": {\"int\": 99999999999}}",
                             "{\"a\": {\"colour\": 1}}",
                             "{\"a\": {\"float\": 1e39}}"};
    for (size_t i = 0; i < std::size(damaged); ++i) {
        const char* content = damaged[i];
        Write(File(), content);
        // Set up before the engine so that a message logged during its start is caught.
        Log::Capture log;
        {
            Engine engine(OnFolder());
            EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7) << content;
            EXPECT_TRUE(log.Contains("Damaged preferences file")) << content;
            // Each damaged file under a name of its own: the earlier ones stay as they were.
            const std::string kept =
                i == 0 ? "PlayerPrefs.json.damaged" : "PlayerPrefs.json.damaged." + std::to_string(i + 1);
            // For i = 0 the copy is PlayerPrefs.json.damaged, for i = 1 it is
            // PlayerPrefs.json.damaged.2, and so on. It must hold the damaged bytes unchanged.
            EXPECT_EQ(Read(_folder / kept), content);
            EXPECT_EQ(Read(_folder / "PlayerPrefs.json.damaged"), damaged[0]);
            // Written when this engine ends; the next one must read a sound file again.
            PlayerPrefs::SetInt("a", 4);
        }
        Engine engine(OnFolder());
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
        fs::remove(File());
    }
}

TEST_F(PrefsTest, ALeftOverTemporaryFileChangesNothing) {
    {
        Engine engine(OnFolder());
        PlayerPrefs::SetInt("kept", 1);
    }
    Write(_folder / "PlayerPrefs.json.tmp", "{ half writ"); // a write that a crash cut short
    Log::Capture log;
    Engine engine(OnFolder());
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    // The leftover is passed over silently; it is not reported as a damaged file.
    EXPECT_TRUE(log.Entries().empty());
    PlayerPrefs::SetInt("next", 2);
    PlayerPrefs::Save();
    // The save goes through this same name, so the old leftover is replaced and then gone.
    EXPECT_FALSE(fs::exists(_folder / "PlayerPrefs.json.tmp"));
}

TEST_F(PrefsTest, AFailedSaveLosesNothing) {
    Engine engine(OnFolder());
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Save();
    fs::create_directory(_folder / "PlayerPrefs.json.tmp"); // the temporary file cannot be made
    PlayerPrefs::SetInt("kept", 2);
    {
        Log::Capture log;
        PlayerPrefs::Save();
        EXPECT_TRUE(log.Contains("[PlayerPrefs] Preferences not saved"));
    }
    // A failed save leaves the value in memory alone; only the disk still has 1.
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 2);
    {
        Engine other(OnFolder());
        EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1); // the old file is whole
    }
    fs::remove(_folder / "PlayerPrefs.json.tmp");
    // Nothing was set since the failure, so the failed save must have left the change marked as
    // unsaved, or this call would write nothing.
    PlayerPrefs::Save();
    Engine other(OnFolder());
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 2);
}

TEST_F(PrefsTest, AWriteThatFailsLeavesNoTemporaryFile) {
    Engine engine(OnFolder());
    PlayerPrefs::SetInt("kept", 1);
    // Makes the preferences path itself a directory with something in it, and a file cannot be
    // renamed over that. The temporary file can still be written, so the failure comes at the last
    // step.
    fs::create_directories(File() / "in-the-way"); // the rename over it fails
    Log::Capture log;
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains("[PlayerPrefs] Preferences not saved: cannot replace"));
    EXPECT_FALSE(fs::exists(_folder / "PlayerPrefs.json.tmp"));
    fs::remove_all(File());
    PlayerPrefs::Save();
    EXPECT_NE(Read(File()).find("kept"), std::string::npos);
}

TEST_F(PrefsTest, ValuesThatCannotBeStoredAreRefused) {
    Engine engine(OnFolder());
    // JSON has no number for NaN or infinity, so they are refused when set instead of spoiling the
    // file later.
    EXPECT_THROW(PlayerPrefs::SetFloat("v", std::nanf("")), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::SetFloat("v", INFINITY), std::invalid_argument);
    // These bytes are not valid UTF-8. The next line tries the same with a key: 0xC3 opens a
    // two-byte character that never ends.
    EXPECT_THROW(PlayerPrefs::SetString("v", "\xFF\xFE"), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::SetInt("\xC3", 1), std::invalid_argument);
    // A refused set leaves no entry behind.
    EXPECT_FALSE(PlayerPrefs::HasKey("v"));
    PlayerPrefs::SetString("name", "Ёжик");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ёжик");
}

} // namespace
} // namespace engine
