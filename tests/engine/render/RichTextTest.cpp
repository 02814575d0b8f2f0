#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace engine;

namespace {
constexpr Color WHITE{1, 1, 1, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN_HEX{0, 1, 0, 1};
constexpr Color HALF_BLUE{0, 0, 1, 128 / 255.0f};
} // namespace

TEST(RichText, ColourTagsColourTheirRunsAndOtherTagsAreDropped) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", WHITE}}},
        {"", {}},
        {"a <color=red>b</color> c", {{"a ", WHITE}, {"b", RED}, {" c", WHITE}}},
        {"<color=#00FF00>x</color>", {{"x", GREEN_HEX}}},
        {"<color=#0000ff80>x</color>", {{"x", HALF_BLUE}}},
        {"<color=\"red\">x</color>", {{"x", RED}}},
        // nested: the inner colour ends, the outer one comes back
        {"<color=red>a<color=#00FF00>b</color>c</color>d", {{"a", RED}, {"b", GREEN_HEX}, {"c", RED}, {"d", WHITE}}},
        // other tags are dropped, the runs around them join
        {"<b>bold</b> and <size=40><i>big</i></size>", {{"bold and big", WHITE}}},
        // what is not a tag stays text
        {"3 < 4 and 5 > 2", {{"3 < 4 and 5 > 2", WHITE}}},
        {"a <1b> c", {{"a <1b> c", WHITE}}},
        {"open <b", {{"open <b", WHITE}}},
        {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", WHITE}}},
        {"x</color>", {{"x</color>", WHITE}}},
        // an unclosed colour runs to the end
        {"<color=red>to the end", {{"to the end", RED}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text, WHITE), c.runs) << c.text;
}
