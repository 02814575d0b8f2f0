/*
 * Checks how JSON files in a content folder become typed records, and how bad files are reported.
 * A record type supplies a NAME, which picks the file settings/NAME.json, and a Fields list, which
 * ties JSON members to C++ members; Validate adds a check on values. Tests write a file, start an
 * Engine on the temporary folder and call Settings::Load, which finds the folder through the live
 * engine. Loaded records stay with that engine, so seeing changed content takes a new one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Enum.h"
#include "engine/assets/Settings.h"

using namespace engine;

namespace settings_test {

// The enumerator names double as the JSON spelling: "LARGE" in a file reads as BathKind::LARGE,
// and a name outside the list is an error.
VORREL_ENUM(BathKind, int, SMALL, LARGE)

struct BathRow {
    BathKind kind = BathKind::SMALL;
    int health = 0;
    static constexpr auto Fields() {
        return JsonFields(Field("kind", &BathRow::kind), Field("health", &BathRow::health));
    }
};

struct BathSetup {
    static constexpr const char* NAME = "BathSetup";
    std::string title;
    std::vector<BathRow> baths;
    float scale = 1;
    Vector2 anchor{0.5f, 0.5f};
    // Members listed with Field must be in the file. OptionalField excuses only absence: the
    // member then keeps the initializer above, but a present value of the wrong type still fails.
    static constexpr auto Fields() {
        return JsonFields(Field("title", &BathSetup::title), Field("baths", &BathSetup::baths),
                          OptionalField("scale", &BathSetup::scale), OptionalField("anchor", &BathSetup::anchor));
    }
    void Validate() const {
        // Runs as part of Load, on values that already have the right type. A scale of 0 is a
        // valid number and gets this far; the caller then sees the error with the file's path in
        // front.
        if (scale <= 0) throw DataError("", "scale", "must be above 0");
    }
};

struct OtherSetup {
    static constexpr const char* NAME = "OtherSetup";
    int value = 0;
    static constexpr auto Fields() { return JsonFields(Field("value", &OtherSetup::value)); }
};

// A second record type naming BathSetup's file.
struct BathSetupLookalike {
    static constexpr const char* NAME = "BathSetup";
    static constexpr auto Fields() { return JsonFields(); }
};

// Scale is left out, and the second row differs from BathRow's defaults in both members, so a row
// that was not filled in would be noticed.
const char* const GOOD = R"({"title": "Baths", "baths": [{"kind": "SMALL", "health": 10}, {"kind": "LARGE",
    "health": 25}], "anchor": [0, -1.5]})";

} // namespace settings_test

using namespace settings_test;

// An engine whose content folder is a fresh temporary one.
class SettingsTest : public testing::Test {
protected:
    // The test name in the path keeps the tests of this suite out of each other's folders. The
    // settings subfolder is made here because Write opens a file stream, which does not create
    // directories.
    SettingsTest()
        : _folder(std::filesystem::temp_directory_path() /
                  ("vorrel-settings-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(_folder / "settings");
    }
    ~SettingsTest() override { std::filesystem::remove_all(_folder); }

    // Engine::Settings is the engine's start-up configuration, a different type from
    // engine::Settings, whose Load the tests call.
    Engine::Settings ContentHere() const {
        Engine::Settings settings;
        settings.contentFolder = _folder.string();
        return settings;
    }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the next Load. An existing file is overwritten.
        std::ofstream(_folder / "settings" / (name + ".json")) << text;
    }

    std::filesystem::path _folder;
};

TEST_F(SettingsTest, RecordIsReadOnceAndKeptForTheEngine) {
    Write("BathSetup", GOOD);
    {
        Engine eng(ContentHere());
        // The reference points at the record the engine holds, so it must not be used after eng
        // ends with this block.
        const BathSetup& setup = Settings::Load<BathSetup>();
        EXPECT_EQ(setup.title, "Baths");
        ASSERT_EQ(setup.baths.size(), 2u);
        EXPECT_EQ(setup.baths[1].kind, BathKind::LARGE);
        EXPECT_EQ(setup.baths[1].health, 25);
        EXPECT_EQ(setup.scale, 1) << "an absent optional member keeps its default";
        EXPECT_EQ(setup.anchor, (Vector2{0, -1.5f})) << "a point from [x, y]";

        Write("BathSetup", R"({"title": "Changed", "baths": []})");
        // Comparing addresses shows that the second Load returns the same object and does not read
        // the rewritten file.
        EXPECT_EQ(&Settings::Load<BathSetup>(), &setup);
        EXPECT_EQ(setup.title, "Baths");
        EXPECT_THROW(Settings::Load<BathSetupLookalike>(), std::logic_error) << "one name, one record type";
    }
    Engine next(ContentHere());
    EXPECT_EQ(Settings::Load<BathSetup>().title, "Changed") << "a new engine reads again";
}

TEST_F(SettingsTest, BadFilesAreErrorsNamingTheFileAndTheMember) {
    struct Case {
        const char* what;
        const char* text;    // null: no file
        std::string message; // after "<path>: "
    };
    // Rows are counted from 0, so 'baths[1]' is the second one; its first row is valid, which
    // shows that the index is tracked. In the syntax case the text is 10 characters long, so the
    // input ends at column 11. 3000000000 is a whole number but exceeds 2147483647, the largest
    // 32-bit int.
    const std::vector<Case> cases = {
        {"no file", nullptr, "no such file"},
        {"bad syntax", R"({"title": )",
         "parse error at line 1, column 11: syntax error while parsing value - unexpected end of input; expected "
         "'[', '{', or a literal"},
        {"missing member", R"({"baths": []})", "member 'title': missing"},
        {"wrong type in a row",
         R"({"title": "t", "baths": [{"kind": "SMALL", "health": 1}, {"kind": "LARGE", "health": "x"}]})",
         "member 'baths[1].health': type must be number, but is string"},
        {"unknown enum name", R"({"title": "t", "baths": [{"kind": "HUGE", "health": 1}]})",
         "member 'baths[0].kind': 'HUGE' is not a member of BathKind"},
        {"array expected", R"({"title": "t", "baths": {}})", "member 'baths': expected an array, but is object"},
        {"optional member of the wrong type", R"({"title": "t", "baths": [], "scale": true})",
         "member 'scale': type must be number, but is boolean"},
        {"fraction into a whole number", R"({"title": "t", "baths": [{"kind": "SMALL", "health": 2.5}]})",
         "member 'baths[0].health': expected a whole number, but is 2.5"},
        {"number out of range", R"({"title": "t", "baths": [{"kind": "SMALL", "health": 3000000000}]})",
         "member 'baths[0].health': 3000000000 is out of range"},
        {"not an object", R"([1, 2])", "expected an object, but is array"},
        {"rejected by the record's check", R"({"title": "t", "baths": [], "scale": 0})",
         "member 'scale': must be above 0"},
        {"a point of one number", R"({"title": "t", "baths": [], "anchor": [1]})",
         "member 'anchor': expected [x, y], but has 1 numbers"},
        {"a point with a text in it", R"({"title": "t", "baths": [], "anchor": [1, "a"]})",
         "member 'anchor[1]': type must be number, but is string"},
    };
    for (const auto& c : cases) {
        // Removing the previous case's file makes the "no file" case independent of its place in
        // the list. The new Engine per case matters as well, since an engine keeps a record once
        // it has loaded.
        std::filesystem::remove(_folder / "settings" / "BathSetup.json");
        if (c.text) Write("BathSetup", c.text);
        Engine eng(ContentHere());
        try {
            Settings::Load<BathSetup>();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const DataError& e) {
            EXPECT_EQ(e.what(), Settings::PathOf("BathSetup") + ": " + c.message) << c.what;
            EXPECT_EQ(e.File(), Settings::PathOf("BathSetup"));
        }
    }
}

TEST_F(SettingsTest, FailedLoadIsNotKept) {
    Engine eng(ContentHere());
    Write("OtherSetup", R"({"value": "three"})");
    // Both loads go through one engine, so the second succeeds only if the failure left nothing
    // behind under this name.
    EXPECT_THROW(Settings::Load<OtherSetup>(), DataError);
    Write("OtherSetup", R"({"value": 3})");
    EXPECT_EQ(Settings::Load<OtherSetup>().value, 3);
}
