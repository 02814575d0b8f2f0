/*
 * Looks up translations through the localisation manager, first with the default content and then
 * with small terms files written for one test. TermsFolder writes its file when constructed and
 * supplies the settings that point an engine at it, so it has to exist before that engine. The
 * manager is called statically and answers for the engine made last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/assets/DataFile.h"
#include "sdk/localization/LocalizationManager.h"

using sdk::LocalizationManager;

TEST(LocalizationManager, TheDevicesLanguageIsCurrentAndTermsComeInIt) {
    engine::Engine eng;
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "en");
    EXPECT_EQ(LocalizationManager::GetTranslation("GDPR_ACCEPT"), "Accept");
    EXPECT_EQ(LocalizationManager::GetTranslation("NO_SUCH_TERM"), "");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(LocalizationManager::GetTranslation("GDPR_ACCEPT"), "Принять");
    // A refused language leaves the previous one current, as the code "ru" below shows.
    EXPECT_THROW(LocalizationManager::SetCurrentLanguage("Klingon"), std::invalid_argument);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "ru");

    // The Russian chosen above does not carry over to a new engine. The device is changed after
    // construction and still counts, because the manager has not yet been asked.
    engine::Engine german;
    auto device = engine::Device::Info();
    device.systemLanguage = "German";
    engine::Device::Set(device);
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "de");
}

namespace {

// A content folder holding only the given terms file.
class TermsFolder {
public:
    explicit TermsFolder(const std::string& text) {
        // An output stream does not create missing folders, so this has to come first.
        std::filesystem::create_directories(_folder / "localization");
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before an engine reads it.
        std::ofstream(_folder / LocalizationManager::TERMS_FILE) << text;
    }
    ~TermsFolder() {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    engine::Engine::Settings Settings() const {
        engine::Engine::Settings settings;
        settings.contentFolder = _folder.string();
        return settings;
    }

private:
    // The process id keeps test programs running side by side apart; two folders alive in one
    // process would share the path.
    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("vorrel-terms-" + std::to_string(::getpid()));
};

} // namespace

TEST(LocalizationManager, RightToLeftTextComesInDisplayOrderWhenAskedFor) {
    TermsFolder folder(R"({"languages": [{"name": "Hebrew", "code": "he", "rightToLeft": true}],
                          "terms": {"YES": {"he": "כן!"}, "NONE_HERE": {"en": "x"}}})");
    engine::Engine eng(folder.Settings());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Hebrew"); // the first when none matches the device
    EXPECT_EQ(LocalizationManager::GetTranslation("YES"), "!ןכ");
    EXPECT_EQ(LocalizationManager::GetTranslation("YES", false), "כן!");
    // The term exists, but only in a language other than the current one, and there is no fallback
    // to it.
    EXPECT_EQ(LocalizationManager::GetTranslation("NONE_HERE"), "");
}

TEST(LocalizationManager, AMalformedTermsFileNamesItsMember) {
    TermsFolder folder(R"({"languages": [{"name": "English"}], "terms": {}})");
    engine::Engine eng(folder.Settings());
    try {
        // The file is read on the first lookup; the engine above is built outside the try block
        // without an error.
        LocalizationManager::GetTranslation("X");
        FAIL();
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.Member(), "languages[0].code");
    }
}
