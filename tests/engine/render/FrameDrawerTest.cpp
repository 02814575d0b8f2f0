/*
 * Draws small canvases into an offscreen frame and checks single pixels or counts the ones that
 * are not black. The fixture writes a content folder with its own sprite looks, starts the engine
 * on it and gives the screen the frame's size, so one canvas unit is one pixel. Tests place boxes
 * by their bottom-left corner, draw, and then read the frame. The frame keeps the last drawing, so
 * a change to the scene shows only after another draw.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/DataFile.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/DrawTestFolder.h"

using namespace engine;
using drawtest::LooksFolder;
using drawtest::Near;

namespace {

constexpr int WIDTH = 320, HEIGHT = 200;
constexpr Color BACKGROUND{0, 0, 0, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color WHITE{1, 1, 1, 1};

// The order of the members matters: the engine is initialized from the folder's settings and the
// drawer is built on the frame's renderer. Destruction runs in reverse, so the drawer goes before
// the frame and the engine before its folder is deleted.
struct DrawFixture : ::testing::Test {
    // A look's colour is multiplied by the image's, so the white looks show the image colour
    // unchanged. The green default stands out where a name has no row.
    LooksFolder folder{R"({"default": {"color": "#00FF00"},
        "sprites": {"ball": {"shape": "ELLIPSE", "color": "#FFFFFF"},
                    "tinted": {"color": "#FFFFFF"},
                    "border": {"shape": "FRAME", "color": "#FFFFFF"},
                    "gem": {"shape": "DIAMOND", "color": "#FFFFFF"}}})"};
    Engine eng{folder.Settings()};
    GameObject* canvas = nullptr;
    OffscreenFrame frame{WIDTH, HEIGHT};
    std::unique_ptr<FrameDrawer> drawer;

    void SetUp() override {
        Screen::Get().SetSize(WIDTH, HEIGHT);
        canvas = MakeCanvas("Canvas", 0);
        drawer = std::make_unique<FrameDrawer>(frame.Renderer());
    }
    GameObject* MakeCanvas(const std::string& name, int sortOrder) {
        auto* object = RectTransform::Create(name);
        object->AddComponent<Canvas>()->SetSortOrder(sortOrder);
        return object;
    }
    // A rectangle anchored at the bottom-left corner of its parent: x, y from there, in pixels.
    GameObject* Box(const std::string& name, GameObject* parent, Rect at) {
        // With both anchors on the same point the size delta is the size itself, and with the
        // pivot at the corner the anchored position is where the bottom-left corner lands. A null
        // parent makes the box a root.
        auto* object = RectTransform::Create(name, parent);
        auto* rect = object->GetComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({at.width, at.height});
        rect->SetAnchoredPosition({at.x, at.y});
        return object;
    }
    Image* Solid(const std::string& name, GameObject* parent, Rect at, Color color) {
        auto* image = Box(name, parent, at)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // Draws before it reads, unlike InkIn and AnyNear, which look at whatever was drawn last.
    Color At(int x, int y) {
        drawer->Draw();
        return frame.PixelAt(x, y);
    }
    int InkIn(Rect area) const { return drawtest::InkIn(frame, area); }
    // Whether some pixel of the area is near the colour (the middle of a letter in a colour tag).
    bool AnyNear(Rect area, Color color) const {
        // The upper bounds are exclusive, as in the ink count. The tolerance is wide because
        // letters are thin and their edges blend with the background.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                if (Near(frame.PixelAt(x, y), color, 0.15f)) return true;
        return false;
    }
};

} // namespace

TEST_F(DrawFixture, AnImageFillsItsRectangleInItsColourAndNothingElse) {
    Solid("Red", canvas, {20, 10, 60, 40}, RED); // x 20..80, y 10..50 from the bottom
    drawer->Draw();
    EXPECT_TRUE(Near(frame.PixelAt(21, 11), RED));
    EXPECT_TRUE(Near(frame.PixelAt(78, 48), RED));
    EXPECT_TRUE(Near(frame.PixelAt(50, 30), RED));
    // 2400 pixels in total also means that no blended edge spills over the border, since even a
    // faint pixel counts as ink.
    EXPECT_EQ(InkIn({0, 0, WIDTH, HEIGHT}), 60 * 40) << "exactly its rectangle, the right way up";
    EXPECT_TRUE(Near(frame.PixelAt(50, 150), BACKGROUND)) << "the screen's y counts from the bottom";
}

TEST_F(DrawFixture, SpritesTakeTheirLookTintedByTheImageColourAndUnknownOnesTheDefault) {
    auto* ball = Solid("Ball", canvas, {0, 0, 100, 100}, WHITE);
    ball->SetSprite("ball");
    auto* tinted = Solid("Tinted", canvas, {200, 0, 50, 50}, BLUE);
    tinted->SetSprite("tinted");
    Solid("Unknown", canvas, {200, 100, 50, 50}, WHITE)->SetSprite("no such sprite");
    Solid("Border", canvas, {100, 100, 100, 60}, WHITE)->SetSprite("border"); // a rim of 4 pixels (7% of 60)
    drawer->Draw();
    // The border covers x 100..200 and y 100..160. Its rim takes x 100..104 on the left and y
    // 156..160 at the top, so (101, 130) and (150, 158) are on it, while (106, 106) is just
    // inside.
    EXPECT_TRUE(Near(frame.PixelAt(101, 130), WHITE)) << "a frame's rim";
    EXPECT_TRUE(Near(frame.PixelAt(150, 158), WHITE));
    EXPECT_TRUE(Near(frame.PixelAt(150, 130), BACKGROUND)) << "and nothing inside it";
    EXPECT_TRUE(Near(frame.PixelAt(106, 106), BACKGROUND));
    Solid("Gem", canvas, {0, 100, 80, 80}, WHITE)->SetSprite("gem");
    // The gem was added after the first draw, so the frame has to be drawn again. The other
    // sprites are drawn along with it, which keeps the checks further down valid.
    drawer->Draw();
    // The diamond's centre is (40, 140) and its half diagonals are 40. A point is inside while its
    // x and y distances add up to less than 40: (40, 104) gives 36, but (10, 110) gives 30 + 30 =
    // 60.
    for (const auto& [x, y] : {std::pair{40, 104}, {4, 140}, {40, 176}, {76, 140}, {40, 140}})
        EXPECT_TRUE(Near(frame.PixelAt(x, y), WHITE)) << "inside the diamond at " << x << "," << y;
    for (const auto& [x, y] : {std::pair{10, 110}, {70, 110}, {10, 170}, {70, 170}})
        EXPECT_TRUE(Near(frame.PixelAt(x, y), BACKGROUND)) << "a diamond leaves the corners, at " << x << "," << y;
    EXPECT_TRUE(Near(frame.PixelAt(50, 50), WHITE));
    // The circle has radius 50 around (50, 50), and (2, 2) is about 68 away from that centre.
    EXPECT_TRUE(Near(frame.PixelAt(2, 2), BACKGROUND)) << "an ellipse leaves the corners";
    EXPECT_TRUE(Near(frame.PixelAt(225, 25), BLUE)) << "white look times the blue tint";
    EXPECT_TRUE(Near(frame.PixelAt(225, 125), (Color{0, 1, 0, 1}))) << "the default look";
}

TEST_F(DrawFixture, HigherSortOrdersAndLaterSiblingsAndChildrenAreOnTop) {
    auto* top = MakeCanvas("Top", 5);
    auto* bottom = MakeCanvas("Bottom", -1); // later in the hierarchy, but sorted below
    Solid("UnderTop", bottom, {0, 0, 100, 100}, WHITE);
    Solid("OnTop", top, {0, 0, 50, 50}, RED);
    auto* parent = Solid("Parent", canvas, {150, 0, 100, 100}, RED);
    Solid("Child", &parent->Owner(), {0, 0, 50, 50}, BLUE);
    Solid("Earlier", canvas, {260, 0, 50, 50}, RED);
    Solid("Later", canvas, {260, 0, 50, 50}, WHITE);
    drawer->Draw();
    // Both canvases cover this point. The one with order 5 wins although it was created before the
    // one with order -1.
    EXPECT_TRUE(Near(frame.PixelAt(25, 25), RED));
    EXPECT_TRUE(Near(frame.PixelAt(75, 75), WHITE));
    EXPECT_TRUE(Near(frame.PixelAt(175, 25), BLUE));
    // Above the child, which ends at y 50, the parent shows again.
    EXPECT_TRUE(Near(frame.PixelAt(200, 75), RED));
    EXPECT_TRUE(Near(frame.PixelAt(285, 25), WHITE));
}

TEST_F(DrawFixture, CanvasGroupsFadeWhatIsBelowThemAndAtAlphaZeroNothingIsDrawn) {
    auto* panel = Box("Panel", canvas, {0, 0, 200, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    Solid("Red", panel, {0, 0, 100, 100}, RED);
    auto* label = Box("Label", panel, {100, 0, 100, 100})->AddComponent<Text>();
    label->SetText("Hidden");
    label->SetFontSize(30);
    group->SetAlpha(0);
    drawer->Draw();
    EXPECT_EQ(InkIn({0, 0, WIDTH, HEIGHT}), 0);
    group->SetAlpha(0.5f);
    // Red at half alpha over black gives 0.5. This call also redraws the frame, so the ink check
    // after it sees the label at the new alpha.
    EXPECT_TRUE(Near(At(50, 50), (Color{0.5f, 0, 0, 1})));
    EXPECT_GT(InkIn({100, 0, 100, 100}), 0);
}

TEST_F(DrawFixture, HiddenThingsAreNotDrawn) {
    Solid("Inactive", canvas, {0, 0, 50, 50}, RED)->Owner().SetActive(false);
    Solid("Disabled", canvas, {60, 0, 50, 50}, RED)->SetEnabled(false);
    Solid("Clear", canvas, {120, 0, 50, 50}, {1, 0, 0, 0});
    auto* off = MakeCanvas("Off", 0);
    off->GetComponent<Canvas>()->SetEnabled(false);
    Solid("InDisabledCanvas", off, {180, 0, 50, 50}, RED);
    // As a root it has no canvas above it, and only what is below a canvas is drawn.
    Solid("OutsideAnyCanvas", nullptr, {240, 0, 50, 50}, RED);
    drawer->Draw();
    EXPECT_EQ(InkIn({0, 0, WIDTH, HEIGHT}), 0);
}

TEST_F(DrawFixture, TextsAndRichTextLabelsPutInkInsideTheirRectangleAndNoneOutside) {
    const Rect at{40, 60, 160, 80};
    // Longer than a line: wraps, and what does not fit is cut at the rectangle.
    const std::string words =
        "A label <color=red>with colour</color> that wraps over several lines and is much too long";
    for (const bool rich : {false, true}) {
        auto* object = Box("Label", canvas, at);
        if (rich) {
            auto* label = object->AddComponent<RichTextUI>();
            label->SetFontSize(28.5f);
            // The size tag is relative to the label's own size: 60% of 28.5 is 17.1.
            label->SetText("<size=60%>" + words + "</size>");
        } else {
            auto* label = object->AddComponent<Text>();
            label->SetFontSize(28);
            label->SetText(words);
        }
        // Both label types are found through their common base, so one line colours either of
        // them.
        object->GetComponent<Graphic>()->SetColor(WHITE);
        drawer->Draw();
        EXPECT_GT(InkIn(at), 400) << rich;
        // Equal counts for the whole frame and the rectangle leave no ink for the outside.
        EXPECT_EQ(InkIn({0, 0, WIDTH, HEIGHT}), InkIn(at)) << "no ink outside the label's rectangle";
        EXPECT_TRUE(AnyNear(at, RED)) << "the colour tag's words are red";
        // Takes this label out of the next pass, whose counts would otherwise include its ink.
        object->SetActive(false);
    }
}

TEST_F(DrawFixture, TextGrowsWithTheScaleOfItsRectangle) {
    auto* panel = Box("Panel", canvas, {0, 0, 160, 100});
    auto* text = Box("Label", panel, {0, 0, 160, 100})->AddComponent<Text>();
    text->SetText("Wide");
    text->SetFontSize(20);
    drawer->Draw();
    const int small = InkIn({0, 0, WIDTH, HEIGHT});
    // The panel scales from its pivot, the bottom-left corner, so 160 by 100 becomes 320 by 200.
    // That fills the frame exactly and the enlarged label still fits in it.
    panel->GetTransform().SetLocalScale({2, 2, 2});
    drawer->Draw();
    const int large = InkIn({0, 0, WIDTH, HEIGHT});
    EXPECT_GT(large, small * 3) << "twice the size: about four times the ink";
}

TEST_F(DrawFixture, MasksClipWhatIsBelowThemAndFillAmountsCutFromTheLeft) {
    auto* viewport = Box("Viewport", canvas, {0, 0, 100, 100});
    viewport->AddComponent<RectMask2D>();
    // The content starts at 50 and the viewport ends at 100, so 50 by 50 pixels of it stay
    // visible.
    Solid("Content", viewport, {50, 50, 200, 200}, RED); // reaches past the viewport
    Solid("Bar", canvas, {200, 0, 100, 20}, BLUE)->SetFillAmount(0.25f);
    auto* health = Solid("Health", canvas, {200, 50, 100, 20}, BLUE)->Owner().AddComponent<Slider>();
    health->SetRange(0, 200);
    // 50 of the range 0..200 is 0.25, which leaves 25 of the 100 pixels, the same as the fill
    // amount set by hand on the other bar.
    health->SetValue(50); // a slider's own image is its bar, at a quarter
    drawer->Draw();
    // The areas do not overlap: this one stops before x 200, where the bars begin, and the next
    // two are split at y 40, between the bars.
    EXPECT_EQ(InkIn({0, 0, 199, HEIGHT}), 50 * 50);
    EXPECT_EQ(InkIn({200, 0, 120, 40}), 25 * 20);
    EXPECT_EQ(InkIn({200, 40, 120, 40}), 25 * 20);
    EXPECT_TRUE(Near(frame.PixelAt(210, 10), BLUE));
}

TEST_F(DrawFixture, TheScreenIsStretchedOverABiggerOutput) {
    Solid("Red", canvas, {0, 0, 160, 100}, RED); // the bottom-left quarter
    OffscreenFrame big(WIDTH * 2, HEIGHT * 2);
    FrameDrawer bigDrawer(big.Renderer());
    bigDrawer.Draw();
    // Both axes double, so the quarter's corner moves from (160, 100) to (320, 200). The two
    // points lie 2 pixels to either side of it.
    EXPECT_TRUE(Near(big.PixelAt(318, 198), RED));
    EXPECT_TRUE(Near(big.PixelAt(322, 202), BACKGROUND));
}

TEST_F(DrawFixture, AScreenshotIsAPngOfTheFrame) {
    Solid("Red", canvas, {0, 0, 10, 10}, RED);
    const auto path = folder.path / "shot.png";
    SaveScreenshot(path.string());
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    file.read(magic, 4);
    // The letters follow the first byte of a PNG signature, so that byte is skipped.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // The folder "missing" is never created, so the file cannot be opened for writing.
    EXPECT_THROW(SaveScreenshot((folder.path / "missing" / "shot.png").string()), std::runtime_error);
}
