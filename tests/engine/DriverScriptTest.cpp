/*
 * Feeds short scripts as text to engine::ParseDriverScript and compares the returned steps field
 * by field, with no engine running. One step type carries the arguments of different commands:
 * seconds holds a wait, a clock shift or a double tap's interval, while target holds an object, a
 * key or a file. Malformed text has to end in std::invalid_argument whose message gives the line.
 */
#include <gtest/gtest.h>

#include "engine/driver/DriverScript.h"

using engine::DriverStep;

TEST(DriverScript, ReadsEveryStepAndSkipsComments) {
    auto steps = engine::ParseDriverScript(
        "# newcomer\nwait 1.5\ntap AcceptButton   # consent\n\ndrag Canvas/Card Canvas/Slot\npause\nresume\nquit\n"
        "screenshot shots/end.png\nclock 960\n");
    // Ten source lines give eight steps, since the comment line and the blank one yield none.
    // ASSERT stops the test here on a mismatch, before the indexing below could run past the end.
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, DriverStep::Kind::Wait);
    EXPECT_FLOAT_EQ(steps[0].seconds, 1.5f);
    EXPECT_EQ(steps[1].target, "AcceptButton");
    EXPECT_EQ(steps[1].line, 3);
    EXPECT_EQ(steps[2].target, "Canvas/Card");
    EXPECT_EQ(steps[2].dragTarget, "Canvas/Slot");
    EXPECT_EQ(steps[5].kind, DriverStep::Kind::Quit);
    EXPECT_EQ(steps[6].kind, DriverStep::Kind::Screenshot);
    EXPECT_EQ(steps[6].target, "shots/end.png");
    EXPECT_EQ(steps[7].kind, DriverStep::Kind::Clock);
    EXPECT_FLOAT_EQ(steps[7].seconds, 960);
}

TEST(DriverScript, ReadsDoubleTapsAndDragsByOffset) {
    auto steps = engine::ParseDriverScript("doubletap Card 0.5\ndrag Card 300 -40\ndrag Card Deck\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].kind, DriverStep::Kind::DoubleTap);
    EXPECT_FLOAT_EQ(steps[0].seconds, 0.5f);
    EXPECT_EQ(steps[1].kind, DriverStep::Kind::Drag);
    // Two numbers after the object mean an offset, and an empty dragTarget tells this form from a
    // drag onto another object.
    EXPECT_TRUE(steps[1].dragTarget.empty());
    EXPECT_FLOAT_EQ(steps[1].offsetX, 300);
    EXPECT_FLOAT_EQ(steps[1].offsetY, -40);
    EXPECT_EQ(steps[2].dragTarget, "Deck");
}

TEST(DriverScript, ReadsKeysAndTyping) {
    auto steps = engine::ParseDriverScript("key BackQuote\ntype AddBrush 10\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, DriverStep::Kind::Key);
    EXPECT_EQ(steps[0].target, "BackQuote");
    EXPECT_EQ(steps[1].kind, DriverStep::Kind::Type);
    EXPECT_EQ(steps[1].target, "AddBrush");
    EXPECT_EQ(steps[1].text, "10");
}

TEST(DriverScript, MalformedLinesNameTheLine) {
    for (const char* bad : {"wait",
                            "wait soon",
                            "wait -1",
                            "tap",
                            "drag A",
                            "jump",
                            "quit now",
                            "doubletap A",
                            "doubletap A soon",
                            "drag A 30",
                            "drag A 30 up",
                            "drag A 1 2 3",
                            "screenshot",
                            "screenshot a.png b.png",
                            "clock",
                            "clock -5",
                            "clock later",
                            "key",
                            "key Tilde",
                            "type",
                            "type Field",
                            "type Field 1 2"}) {
        try {
            engine::ParseDriverScript(std::string("wait 1\n") + bad);
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}
