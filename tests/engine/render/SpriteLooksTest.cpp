/*
 * Loads sprite looks from small JSON texts and checks the row found for a name, the errors for bad
 * rows and the label shown on a sprite. Each text goes through a temporary file, because the
 * loader takes a path and its errors must name that file. A lookup tries the sprite's own row
 * first, then the longest folder row above it, and last the default row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/assets/DataFile.h"
#include "engine/render/SpriteLooks.h"

using namespace engine;

namespace {

// Writes the text on construction and deletes the file at the end of the scope. The stream is a
// temporary that closes at the end of its statement, so the file is complete before it is loaded.
// Every instance uses the same path, so only one may be alive at a time.
struct LooksFile {
    std::string path = (std::filesystem::temp_directory_path() / "vorrel-sprite-looks-test.json").string();
    explicit LooksFile(const std::string& text) { std::ofstream(path) << text; }
    ~LooksFile() { std::filesystem::remove(path); }
};

} // namespace

TEST(SpriteLooks, RowsByNameAndTheDefaultForTheRest) {
    LooksFile file(R"({"default": {"color": "#808080"},
                       "sprites": {"card": {"shape": "ROUNDED", "color": "#FF000080", "label": "C", "labelColor": "#FFFFFF"}}})");
    const auto looks = SpriteLooks::Load(file.path);
    const auto& card = looks.Find("card");
    EXPECT_EQ(card.shape, SpriteShape::ROUNDED);
    // The last two hex digits are the alpha: 80 is 128 of 255. A colour of six digits is opaque,
    // as the label's is.
    EXPECT_EQ(card.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(card.label, "C");
    EXPECT_EQ(card.labelColor, (Color{1, 1, 1, 1}));
    const auto& other = looks.Find("unknown");
    // The default row gives only a colour, so shape and label keep their own defaults: a rectangle
    // without text.
    EXPECT_EQ(other.shape, SpriteShape::RECT);
    EXPECT_EQ(other.color, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    EXPECT_EQ(other.label, "");
}

TEST(SpriteLooks, BadRowsAreErrorsNamingFileAndMember) {
    struct Case {
        const char* text;
        const char* member;
        const char* detail;
    };
    // The member is the full dotted path to the bad value and must match exactly, while the detail
    // need only occur somewhere in the message.
    const Case cases[] = {
        {R"({"sprites": {}})", "default", "missing"},
        {R"({"default": {"color": "#808080"}, "sprites": {"card": {"color": "red"}}})", "sprites.card.color",
         "'red' is not a colour"},
        {R"({"default": {"color": "#808080"}, "sprites": {"card": {"color": "#12345"}}})", "sprites.card.color",
         "'#12345' is not a colour"},
        {R"({"default": {"color": "#808080"}, "sprites": {"card": {"color": "#GG0000"}}})", "sprites.card.color",
         "is not a colour"},
        {R"({"default": {"color": "#808080"}, "sprites": {"card": {"shape": "STAR", "color": "#000000"}}})",
         "sprites.card.shape", "'STAR' is not a member of SpriteShape"},
        {R"({"default": {"color": "#808080"}, "sprites": []})", "sprites", "expected an object"},
        {R"({"default": {"color": "#808080"}, "sprites": {"card": {"color": "#000000", "size": [1]}}})",
         "sprites.card.size", "expected [x, y]"},
        {R"({"default": {"color": "#808080"}, "sprites": {"card": {"color": "#000000", "size": [1, 0]}}})",
         "sprites.card.size", "expected [width, height] above 0"},
    };
    for (const auto& c : cases) {
        LooksFile file(c.text);
        try {
            SpriteLooks::Load(file.path);
            // Reached only if the load did not throw. An exception of another type passes the
            // handler and fails the test as well.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const DataError& error) {
            EXPECT_EQ(error.File(), file.path);
            EXPECT_EQ(error.Member(), c.member) << c.text;
            EXPECT_NE(error.Detail().find(c.detail), std::string::npos) << error.what();
        }
    }
}

TEST(SpriteLooks, TheGameFilesLoad) {
    Engine eng;
    // No values are compared here: a bad row in the file would throw and so fail the test.
    EXPECT_NO_THROW(SpriteLooks::Load(SpriteLooks::DefaultPath()));
}

TEST(SpriteLooks, FolderRowsCoverTheSpritesUnderThemTheLongestFolderFirst) {
    LooksFile file(R"({"default": {"color": "#000000"},
                       "sprites": {"Baths/*": {"color": "#FF0000", "size": [2.4, 1.2]},
                                   "Baths/Boss/*": {"color": "#0000FF"},
                                   "Baths/BATH_1": {"color": "#FFFFFF"}}})");
    const auto looks = SpriteLooks::Load(file.path);
    EXPECT_EQ(looks.Find("Baths/BATH_1").color, (Color{1, 1, 1, 1})) << "a row of its own first";
    EXPECT_EQ(looks.Find("Baths/BATH_2").color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(looks.Find("Baths/BATH_2").size, (Vector2{2.4f, 1.2f}));
    // Both folder rows cover this name, and the longer one wins.
    EXPECT_EQ(looks.Find("Baths/Boss/BATH_9").color, (Color{0, 0, 1, 1}));
    // The winning row has no size, so it is 1 by 1 and not the 2.4 by 1.2 of the outer folder.
    EXPECT_EQ(looks.Find("Baths/Boss/BATH_9").size, (Vector2{1, 1})) << "sizes are not inherited";
    // The slash is part of the match, so a name that merely begins with the same letters gets the
    // default.
    EXPECT_EQ(looks.Find("Bathsheba").color, (Color{0, 0, 0, 1})) << "only what is under the folder";
}

TEST(SpriteLooks, ANameInTheLabelIsTheSpritesLastNameWithSpaces) {
    const struct {
        const char* label;
        const char* sprite;
        const char* shown;
    } cases[] = {
        {"{name}", "Cards/Weapons/WATER_FOUNTAIN", "WATER FOUNTAIN"},
        {"{name}", "BLASTER", "BLASTER"},
        {"Lv {name}!", "Logo/V", "Lv V!"},
        {"BATH", "Baths/BATH_TYPE_1", "BATH"},
    };
    for (const auto& c : cases) {
        SpriteLook look;
        look.label = c.label;
        // The name is what follows the last slash, with underscores turned into spaces. It
        // replaces the placeholder and leaves the text around it alone: "Logo/V" in "Lv {name}!"
        // gives "Lv V!". A label without a placeholder is shown as it is.
        EXPECT_EQ(look.LabelOn(c.sprite), c.shown) << c.label << " on " << c.sprite;
    }
}
