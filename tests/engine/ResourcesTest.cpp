/*
 * Checks how Resources finds texts under the engine's content folder: singly by path, with or
 * without extension, or all of a folder and its subfolders. Each test gets a fresh folder tree on
 * disk and an engine pointed at it. Paths and links that lead out of that folder must be refused,
 * even when the file they name exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A content folder with language files, a settings file, and a secret beside the folder.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _base = fs::temp_directory_path() / ("vorrel-res-" + std::to_string(std::random_device()()));
        _content = _base / "content";
        Put("Languages/en/main.properties", "hello=Hello");
        Put("Languages/en/shop.properties", "buy=Buy");
        Put("Languages/ru/main.properties", "hello=Привет");
        Put("Languages/en.txt", "single en");
        Put("ChestSettings.json", "{}");
        // Two files that differ only in extension make the bare name Twice ambiguous.
        Put("Twice.txt", "a");
        Put("Twice.json", "b");
        std::ofstream(_base / "secret.txt") << "secret";
        Engine::Settings settings;
        settings.contentFolder = _content.string();
        _engine = std::make_unique<Engine>(settings);
    }
    void TearDown() override {
        // The engine ends before the folder it reads from is deleted.
        _engine.reset();
        fs::remove_all(_base);
    }
    void Put(const std::string& path, const std::string& text) {
        fs::create_directories((_content / path).parent_path());
        // The unnamed stream closes with this statement, so the file is complete before the engine
        // starts.
        std::ofstream(_content / path) << text;
    }

    fs::path _base;
    fs::path _content;
    std::unique_ptr<Engine> _engine;
};

TEST_F(ResourcesTest, LoadsOneTextByPathWithOrWithoutExtension) {
    // Languages/en is also a folder; the text lookup has to pick en.txt.
    auto en = Resources::LoadText("Languages/en");
    ASSERT_TRUE(en.has_value());
    EXPECT_EQ(en->name, "en");
    EXPECT_EQ(en->path, "Languages/en.txt");
    EXPECT_EQ(en->text, "single en");
    EXPECT_EQ(Resources::LoadText("ChestSettings")->text, "{}");
    EXPECT_EQ(Resources::LoadText("ChestSettings.json")->text, "{}");
    // Dot segments are allowed as long as the resolved path stays inside.
    EXPECT_EQ(Resources::LoadText("./Languages/../ChestSettings")->text, "{}");
    EXPECT_FALSE(Resources::LoadText("Missing").has_value());
    EXPECT_FALSE(Resources::LoadText("Nowhere/Missing").has_value());
    // Picking either file would hide the clash, so this throws, whereas a missing file just gives
    // no value.
    EXPECT_THROW(Resources::LoadText("Twice"), std::runtime_error);
}

TEST_F(ResourcesTest, LoadsEveryTextOfAFolderInPathOrder) {
    const auto en = Resources::LoadAllTexts("Languages/en/");
    ASSERT_EQ(en.size(), 2u);
    EXPECT_EQ(en[0].name, "main");
    EXPECT_EQ(en[0].text, "hello=Hello");
    EXPECT_EQ(en[1].path, "Languages/en/shop.properties");

    const auto all = Resources::LoadAllTexts("Languages");
    // Two files of en, one of ru, and en.txt.
    ASSERT_EQ(all.size(), 4u); // subfolders too
    // Order is by the path's characters: in "en.txt" the dot sorts before the slash of
    // "en/main.properties".
    EXPECT_EQ(all[0].path, "Languages/en.txt");
    EXPECT_EQ(all[3].text, "hello=Привет");
    EXPECT_TRUE(Resources::LoadAllTexts("Languages/fr").empty());
    EXPECT_TRUE(Resources::LoadAllTexts("ChestSettings.json").empty()); // a file is no folder
}

TEST_F(ResourcesTest, PathsOutOfTheContentFolderAreRefused) {
    // Some of these exist and some do not, such as a/../../b; all must throw, not report a missing
    // file.
    const char* escapes[] = {"../secret", "../secret.txt", "Languages/../../secret.txt", "/etc/passwd",
                             "..",        "a/../../b"};
    for (const char* path : escapes) {
        EXPECT_THROW(Resources::LoadText(path), std::invalid_argument) << path;
        EXPECT_THROW(Resources::LoadAllTexts(path), std::invalid_argument) << path;
    }
    // A link that points out of the folder is refused too, and skipped in a folder's listing.
    fs::create_symlink(_base / "secret.txt", _content / "Languages/en/leak.txt");
    // Links a whole directory, so that a path without any ".." still ends up outside.
    fs::create_directory_symlink(_base, _content / "outside");
    EXPECT_THROW(Resources::LoadText("Languages/en/leak.txt"), std::invalid_argument);
    EXPECT_THROW(Resources::LoadText("outside/secret"), std::invalid_argument);
    EXPECT_THROW(Resources::LoadAllTexts("outside"), std::invalid_argument);
    // Without the extension the search passes over the link and finds nothing, while the full name
    // above throws.
    EXPECT_FALSE(Resources::LoadText("Languages/en/leak").has_value());
    Log::Capture log;
    // main and shop only; leak.txt is left out with a log message, and the rest still loads.
    EXPECT_EQ(Resources::LoadAllTexts("Languages/en").size(), 2u);
    EXPECT_TRUE(log.Contains("links out of the content folder"));
}

// Default settings must lead to a content folder that holds a text named application, so this test
// depends on real data and not on the fixture's files.
TEST(ResourcesDefaultTest, TheGameContentFolderIsTheSourceData) {
    Engine engine;
    EXPECT_TRUE(Resources::LoadText("application").has_value());
}

} // namespace
} // namespace engine
