/*
 * Runs the locale helper and its labels on small text files written to a temporary folder that
 * serves as the engine's content folder. MakeHelper starts a helper whose first key is the default
 * locale, and MakeLabel ties a label to it. A label remembers what it was last asked to show, keys
 * and arguments included, so a locale change can show it again. The text table is shared by all
 * TextHelper objects, and a locale that fails to load must leave it as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/container/DiContainer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/UiTemplates.h"
#include "ui/locale/LocaleHelper.h"
#include "ui/locale/LocalizedText.h"
#include "ui/locale/TextHelper.h"

using namespace Library::Locale;
namespace fs = std::filesystem;

namespace {

// A content folder of its own: locales "a" (two files), "b" and "broken" (a key in both of its files).
class LocaleFiles : public ::testing::Test {
protected:
    LocaleFiles() {
        // The random suffix keeps test runs that overlap from writing to and deleting each other's
        // folder.
        _content = fs::temp_directory_path() / ("vorrel-locale-" + std::to_string(std::random_device()()));
        Write("Languages/a/1.properties", "hello=Hello\ngreet=Hi {0}, {1:0.0}!\nbad={x}\n");
        Write("Languages/a/2.properties", "bye=Bye\n");
        Write("Languages/b/1.properties", "hello=Hallo\ngreet=Moin {0}\nbye=Tschuss\n");
        Write("Languages/broken/1.properties", "hello=Broken\n");
        Write("Languages/broken/2.properties", "hello=Twice\n");
        engine::Engine::Settings settings;
        settings.contentFolder = _content.string();
        _engine = std::make_unique<engine::Engine>(settings);
    }
    ~LocaleFiles() override {
        // The engine goes first, so that nothing of it still uses the folder when the files are
        // removed.
        _engine.reset();
        fs::remove_all(_content);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((_content / path).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the engine reads it. Binary mode keeps each line end a single byte on every
        // platform.
        std::ofstream(_content / path, std::ios::binary) << text;
    }
    // As the template makes it: inactive while its fields are set.
    LocaleHelper& MakeHelper(std::vector<std::string> keys) {
        auto* object = engine::GameObject::Create("LocaleHelper");
        object->SetActive(false);
        auto* helper = object->AddComponent<LocaleHelper>();
        for (auto& key : keys) helper->_localeItems.push_back({key, {}});
        // Activation is what starts the helper and loads the default locale, so the keys have to
        // be in place by now.
        object->SetActive(true);
        return *helper;
    }
    // The label component comes back through the reference, the localising one as the result. With
    // an empty key, the test sets the text itself.
    LocalizedText& MakeLabel(LocaleHelper& helper, engine::Text*& label, const std::string& key = "") {
        auto* object = engine::GameObject::Create("Label");
        label = object->AddComponent<engine::Text>();
        auto* text = object->AddComponent<LocalizedText>();
        text->_textKey = key;
        text->Construct(helper);
        return *text;
    }

    fs::path _content;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace

TEST_F(LocaleFiles, ALabelShowsItsKeyFromTheTableWhenItsSceneStartsUnlessSetBefore) {
    auto& helper = MakeHelper({"a", "b"});
    engine::Text* first = nullptr;
    engine::Text* second = nullptr;
    MakeLabel(helper, first, "hello");
    // This label has "hello" in its key field too, but a SetText before the start takes precedence
    // over the field.
    MakeLabel(helper, second, "hello").SetText("bye");
    _engine->Step();
    EXPECT_EQ(first->GetText(), "Hello");
    EXPECT_EQ(second->GetText(), "Bye"); // the earlier set operation stays
}

TEST_F(LocaleFiles, PairsFormatsDelimitersAndExactTexts) {
    auto& helper = MakeHelper({"a"});
    engine::Text* label = nullptr;
    auto& text = MakeLabel(helper, label);
    text.SetText("missing_key");
    EXPECT_EQ(label->GetText(), "missing_key");
    text.SetText("greet", {"Vorr", 2.25});
    // The pattern {1:0.0} keeps one decimal, and 2.25, an exact half, is rounded up to 2.3 rather
    // than to the even 2.2.
    EXPECT_EQ(label->GetText(), "Hi Vorr, 2.3!");
    text.SetMultiText(" / ", std::vector<std::string>{"hello", "", "bye"});
    EXPECT_EQ(label->GetText(), "Hello /  / Bye");
    // The pattern is used as given, not looked up as a key; the keys are translated first and then
    // placed by index, so {1} is "Bye" and {0} is "Hello".
    text.SetFormattedMultiText("[{1}|{0}]", std::vector<std::string>{"hello", "bye"});
    EXPECT_EQ(label->GetText(), "[Bye|Hello]");
    text.SetExactText("as it is {0}");
    EXPECT_EQ(label->GetText(), "as it is {0}");

    engine::Log::Capture log;
    text.SetText("bad", {1}); // "{x}" is no format for its argument: the key, not an exception
    EXPECT_EQ(label->GetText(), "bad");
    EXPECT_EQ(log.Entries().at(0).type, engine::LogType::Warning);
}

TEST_F(LocaleFiles, ALocaleChangeShowsEveryLabelInTheNewLanguageInTheSameFrame) {
    auto& helper = MakeHelper({"a", "b"});
    engine::Text* label = nullptr;
    engine::Text* multi = nullptr;
    MakeLabel(helper, label, "hello");
    MakeLabel(helper, multi).SetMultiText(", ", std::vector<std::string>{"hello", "bye"});
    auto* rich = engine::GameObject::Create("Rich");
    auto* richLabel = rich->AddComponent<engine::RichTextUI>();
    auto* richText = rich->AddComponent<LocalizedText>();
    richText->Construct(helper);
    richText->SetText("greet", {"Vorr"});
    _engine->Step();
    EXPECT_EQ(label->GetText(), "Hello");

    // No engine step follows, so the labels have to change within this call. The rich label keeps
    // its argument and puts "Vorr" into the new pattern, giving "Moin Vorr".
    helper.SetLocale("b");
    EXPECT_EQ(label->GetText(), "Hallo");
    EXPECT_EQ(multi->GetText(), "Hallo, Tschuss");
    EXPECT_EQ(richLabel->GetText(), "Moin Vorr");
    EXPECT_EQ(engine::PlayerPrefs::GetString(LocaleHelper::PrefName), "b");
}

TEST_F(LocaleFiles, ALocaleThatFailsToLoadChangesNothing) {
    auto& helper = MakeHelper({"a", "broken"});
    engine::Text* label = nullptr;
    MakeLabel(helper, label, "hello");
    _engine->Step();
    EXPECT_THROW(helper.SetLocale("broken"), std::invalid_argument);
    EXPECT_EQ(helper.GetCurrentLocaleKey(), "a");
    EXPECT_EQ(TextHelper::CurrentLocaleKey(), "a");
    // The first file of "broken" is valid alone and would give "Broken"; still reading "Hello"
    // shows that nothing reaches the shared table until every file has loaded.
    EXPECT_EQ(helper.GetText("hello"), "Hello");
    EXPECT_EQ(label->GetText(), "Hello");
    EXPECT_EQ(engine::PlayerPrefs::GetString(LocaleHelper::PrefName), "");

    try {
        // The same call again, this time to read the message: it has to name the second file,
        // where the key is repeated, and the key.
        helper.SetLocale("broken");
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Languages/broken/2.properties"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Key: hello"), std::string::npos) << error.what();
    }
}

TEST_F(LocaleFiles, AFreshTableLoadsEvenTheLocaleLoadedBefore) {
    TextHelper first;
    first.SetLocale("a");
    TextHelper second; // empties the shared table
    EXPECT_EQ(second.GetText("hello"), "hello");
    // The locale is the one loaded last, but the table was emptied since. Skipping the load
    // because the key is unchanged would leave every text missing.
    second.SetLocale("a");
    EXPECT_EQ(second.GetText("hello"), "Hello");
    EXPECT_EQ(second.GetText(std::vector<std::string>{"bye", "none"}), (std::vector<std::string>{"Bye", "none"}));
    second.SetLocale("empty"); // no files: every key shows itself
    EXPECT_EQ(second.GetText("hello"), "hello");
}

TEST_F(LocaleFiles, NextAndPreviousWrapAndAnUnknownCurrentKeyGivesTheEnds) {
    auto& helper = MakeHelper({"a", "b", "broken"});
    struct Case {
        std::string current, next, previous;
    };
    // The order counts every locale, one that cannot load too.
    for (const Case& c : std::vector<Case>{{"a", "b", "broken"}, {"b", "broken", "a"}}) {
        // Asking for a neighbour only returns its key and loads nothing, so "broken" can be the
        // answer without an exception.
        helper.SetLocale(c.current);
        EXPECT_EQ(helper.GetNextLocaleKey(), c.next) << c.current;
        EXPECT_EQ(helper.GetPrevLocaleKey(), c.previous) << c.current;
    }
}

TEST_F(LocaleFiles, AStartWhoseLocaleFailsLogsItAndCyclesFromTheEnds) {
    // The capture has to exist before the helper, which loads its default while being made. Unlike
    // SetLocale, that start logs the failure instead of throwing and leaves the current key empty;
    // with no current position, next gives the first locale and previous the last.
    engine::Log::Capture log;
    auto& helper = MakeHelper({"broken", "a"}); // the default, "broken", cannot load
    EXPECT_EQ(log.Entries().at(0).type, engine::LogType::Error);
    EXPECT_EQ(helper.GetCurrentLocaleKey(), "");
    EXPECT_EQ(helper.GetNextLocaleKey(), "broken");
    EXPECT_EQ(helper.GetPrevLocaleKey(), "a");
}
