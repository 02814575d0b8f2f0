/*
 * Checks how anchors, pivot, size and anchored position become a rectangle on the screen, also
 * under scaling, rotation, reparenting and screen resizes. Make creates an element under a parent
 * and hands its Layout to Apply, and ExpectRect compares the resulting screen rectangle.
 * Rectangles are given as left, bottom, width and height, with y growing upwards. The expected
 * numbers rest on a screen of 1080 by 1920 until a test sets another size.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// Anchors are fractions of the parent's rectangle and the pivot is a fraction of the element's
// own. sizeDelta is added to the span between the anchors: with equal anchors it is the size
// itself, with stretched ones a negative value leaves a margin. The tests fill this by position,
// so the order of the members matters.
struct Layout {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
};

void Apply(RectTransform& rect, const Layout& l) {
    rect.SetAnchors(l.anchorMin, l.anchorMax);
    rect.SetPivot(l.pivot);
    rect.SetSizeDelta(l.sizeDelta);
    rect.SetAnchoredPosition(l.anchoredPosition);
}

// Allows a thousandth of a unit, since scales and rotations bring in rounding.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UiRectTest : public ::testing::Test {
protected:
    Engine eng;
    GameObject* canvas = nullptr;

    void SetUp() override {
        // Made without a parent, which makes it the root canvas that follows the screen.
        canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    RectTransform& Make(GameObject* parent, const Layout& layout) {
        auto& rect = *RectTransform::Create("Element", parent)->GetComponent<RectTransform>();
        Apply(rect, layout);
        return rect;
    }
};

} // namespace

TEST_F(UiRectTest, RootCanvasCoversTheReferenceScreen) {
    EXPECT_EQ(Screen::Get().Width(), 1080);
    EXPECT_EQ(Screen::Get().Height(), 1920);
    ExpectRect(canvas->GetComponent<RectTransform>()->ScreenRect(), {0, 0, 1080, 1920});
}

TEST_F(UiRectTest, AnchorsPivotAndSizeUnderTheCanvas) {
    struct Case {
        const char* name;
        Layout layout;
        Rect expected;
    };
    // An edge lies at the anchor point plus the anchored position minus pivot times size. Centred:
    // 540 - 0.5 * 200 = 440. Stretched: the width is 1080 - 100 = 980, and a middle pivot leaves
    // 50 on each side, while a pivot at the corner starts at 0 and leaves all 100 on the right.
    // The top bar hangs from 1920, so its bottom edge is at 1920 - 150 = 1770.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}}, {440, 910, 200, 100}},
        {"centred, moved", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {-40, 30}}, {400, 940, 200, 100}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}}, {10, 20, 100, 50}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10}}, {970, 1810, 100, 100}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -200}, {0, 0}}, {50, 100, 980, 1720}},
        {"stretched, pivot at a corner", {{0, 0}, {1, 1}, {0, 0}, {-100, -200}, {0, 0}}, {0, 0, 980, 1720}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}}, {0, 1770, 1080, 150}},
    };
    for (const auto& c : cases) {
        // Names the failing case, since all of them share the same check.
        SCOPED_TRACE(c.name);
        ExpectRect(Make(canvas, c.layout).ScreenRect(), c.expected);
    }
}

TEST_F(UiRectTest, ChildLaysOutInItsParentsRectangle) {
    // A 400 high band whose bottom edge sits on the screen's middle line.
    auto& band = Make(canvas, {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 400}, {0, 0}});
    ExpectRect(band.ScreenRect(), {0, 960, 1080, 400});
    auto& topCentre = Make(band.GetGameObject(), {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {100, 100}, {0, 0}});
    // The band's top is at 960 + 400 = 1360, and the child hangs 100 down from it.
    ExpectRect(topCentre.ScreenRect(), {490, 1260, 100, 100});
    auto& inset = Make(band.GetGameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}});
    // A sizeDelta of -20 around a middle pivot leaves 10 on every side of the band.
    ExpectRect(inset.ScreenRect(), {10, 970, 1060, 380});
}

TEST_F(UiRectTest, ScaleAndRotationOfParentsShowInTheScreenRectangle) {
    auto& panel = Make(canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0}});
    auto& child = Make(panel.GetGameObject(), {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}});
    panel.GetTransform().SetLocalScale({2, 2, 1});
    // Panel 800x400 centred on (540, 960); the child's top-right corner at the panel's.
    ExpectRect(panel.ScreenRect(), {140, 760, 800, 400});
    // The child is doubled along with its panel, to 200x100. Its top-right corner is the panel's
    // at (940, 1160), which puts the bottom-left one at (740, 1060).
    ExpectRect(child.ScreenRect(), {740, 1060, 200, 100});
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetLocalRotation(90);
    // A quarter turn swaps width and height around the same centre, (540, 960).
    ExpectRect(panel.ScreenRect(), {440, 760, 200, 400});
}

TEST_F(UiRectTest, ParentResizeKeepsChildrenOnTheirAnchors) {
    auto& panel = Make(canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0}});
    auto& corner = Make(panel.GetGameObject(), {{1, 1}, {1, 1}, {1, 1}, {50, 50}, {-5, -5}});
    panel.SetSizeDelta({600, 400});
    EXPECT_EQ(corner.AnchoredPosition(), (Vector2{-5, -5}));
    // The larger panel ends at (840, 1160); 5 in from there and 50 back gives (785, 1105).
    ExpectRect(corner.ScreenRect(), {785, 1105, 50, 50});
}

TEST_F(UiRectTest, PivotChangeKeepsTheAnchoredPositionAndMovesTheRectangle) {
    auto& rect = Make(canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {100, 100}});
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, 100}));
    // The point (100, 100) used to be the middle and is now the corner, so the left edge goes from
    // 50 to 100.
    ExpectRect(rect.ScreenRect(), {100, 100, 100, 100});
}

TEST_F(UiRectTest, TransformMovesAndReparentingMoveTheRectangle) {
    auto& left = Make(canvas, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {300, 300}, {0, 0}});
    auto& card = Make(left.GetGameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    ExpectRect(card.ScreenRect(), {100, 910, 100, 100});
    // Moves the card through its plain transform, past the rectangle's own setters; the anchored
    // position has to follow.
    card.GetTransform().SetPosition(card.GetTransform().Position() + Vector3{300, 0, 0});
    ExpectRect(card.ScreenRect(), {400, 910, 100, 100});
    EXPECT_EQ(card.AnchoredPosition(), (Vector2{300, 0}));
    // Moved under the canvas keeping its place on the screen: only the anchored position changes.
    card.GetGameObject()->SetParent(canvas);
    ExpectRect(card.ScreenRect(), {400, 910, 100, 100});
    // The card's centre is at x = 450 and its anchor is now the middle of the canvas at 540, hence
    // -90.
    EXPECT_EQ(card.AnchoredPosition(), (Vector2{-90, 0}));
}

TEST_F(UiRectTest, ScreenResizeRelaysTheCanvas) {
    auto& bar = Make(canvas, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 150}, {0, 0}});
    auto& corner = Make(canvas, {{1, 0}, {1, 0}, {1, 0}, {100, 100}, {-20, 20}});
    // The elements are not touched after this, so their new places come from the resize alone.
    Screen::Get().SetSize(2400, 1200);
    ExpectRect(bar.ScreenRect(), {0, 1050, 2400, 150});
    // 2400 - 20 - 100 = 2280 from the left, still 20 above the bottom.
    ExpectRect(corner.ScreenRect(), {2280, 20, 100, 100});
    EXPECT_THROW(Screen::Get().SetSize(0, 1200), std::invalid_argument);
    // The refused size has changed nothing, not even the valid height's partner.
    EXPECT_EQ(Screen::Get().Width(), 2400);
}

TEST_F(UiRectTest, CanvasPlacedInTheWorldKeepsItsScreenLayout) {
    // A canvas fitted to a camera whose world units are 100 pixels, centred at (5, 3).
    canvas->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    canvas->GetTransform().SetPosition({5, 3, 0});
    auto& rect = Make(canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {40, 60}});
    // Where the root canvas stands in the world and how it is scaled there must not show in screen
    // pixels.
    ExpectRect(rect.ScreenRect(), {40, 60, 100, 100});
    Vector3 world = rect.GetTransform().Position();
    // Half the canvas is 540 pixels or 5.4 units, so its left edge is at -0.4 and the element, 40
    // pixels further in, at 0.
    EXPECT_NEAR(world.x, 5 - 5.4f + 0.4f, 1e-4f);
    EXPECT_NEAR(world.y, 3 - 9.6f + 0.6f, 1e-4f);
    const Canvas& c = *canvas->GetComponent<Canvas>();
    // There and back again: the two conversions have to undo each other.
    Vector2 back = c.WorldToScreenPoint(c.ScreenToWorldPoint({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3f);
    EXPECT_NEAR(back.y, 456, 1e-3f);
}

TEST_F(UiRectTest, ContainsFollowsTheShownShape) {
    auto& rect = Make(canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}});
    EXPECT_TRUE(rect.ContainsScreenPoint({540, 960}));
    EXPECT_TRUE(rect.ContainsScreenPoint({440, 910})); // on the corner
    // The top edge is at 1010.
    EXPECT_FALSE(rect.ContainsScreenPoint({540, 1015}));
    rect.GetTransform().SetLocalScale({-1, 1, 1}); // mirrored
    // A negative scale swaps the left and right edges, which must not turn the inside into the
    // outside.
    EXPECT_TRUE(rect.ContainsScreenPoint({600, 960}));
    rect.GetTransform().SetLocalRotation(90);
    // Turned, the shape is 100 wide and 200 high: it reaches up to 1060, but only to x = 590, so
    // 620 now misses.
    EXPECT_TRUE(rect.ContainsScreenPoint({540, 1040}));
    EXPECT_FALSE(rect.ContainsScreenPoint({620, 960}));
    rect.GetTransform().SetLocalScale({0, 0, 0}); // shrunk away
    // A zero scale cannot be inverted to map the point back, so even the centre is not a hit.
    EXPECT_FALSE(rect.ContainsScreenPoint({540, 960}));
}

TEST_F(UiRectTest, ScreenToLocalPoint) {
    auto& rect = Make(canvas, {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {100, 100}});
    rect.GetTransform().SetLocalScale({2, 2, 1});
    // Measured from the pivot at (100, 100) and with the scale taken out: 200 / 2 = 100 and 100 /
    // 2 = 50.
    EXPECT_EQ(rect.ScreenToLocalPoint({300, 200}), (Vector2{100, 50}));
}

TEST_F(UiRectTest, AScaledCanvasIsLaidOutInReferenceUnitsThatFitTheScreen) {
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1280, 720});
    auto& bottomLeft = Make(canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {20, 10}});
    auto& middle = Make(canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}});
    struct Case {
        int width, height;
        Vector2 canvasSize; // in reference units
        float scale;        // pixels per unit
    };
    // The scale is the smaller of width / 1280 and height / 720, so the reference area fits. For
    // 1440x1080 that is 1.125 rather than 1.5, and the height becomes 1080 / 1.125 = 960 units.
    const Case cases[] = {
        {1280, 720, {1280, 720}, 1},
        {1920, 1080, {1280, 720}, 1.5f},
        {1440, 1080, {1280, 960}, 1.125f}, // narrower: the width fits, more height
        {2340, 1080, {1560, 720}, 1.5f},   // wider: the height fits, more width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::Get().SetSize(c.width, c.height);
        const auto* rect = canvas->GetComponent<RectTransform>();
        EXPECT_NEAR(rect->Size().x, c.canvasSize.x, 1e-2f);
        EXPECT_NEAR(rect->Size().y, c.canvasSize.y, 1e-2f);
        ExpectRect(rect->ScreenRect(), {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)});
        ExpectRect(bottomLeft.ScreenRect(), {20 * c.scale, 10 * c.scale, 100 * c.scale, 50 * c.scale});
        const Vector2 centre{c.width / 2.0f, c.height / 2.0f};
        ExpectRect(middle.ScreenRect(),
                   {centre.x - 100 * c.scale, centre.y - 50 * c.scale, 200 * c.scale, 100 * c.scale});
        // Half the width is 100 units, so 99 and 101 lie just on either side of the edge.
        EXPECT_TRUE(middle.ContainsScreenPoint(centre + Vector2{99 * c.scale, 0})) << "hits follow the drawing";
        EXPECT_FALSE(middle.ContainsScreenPoint(centre + Vector2{101 * c.scale, 0}));
        const Vector2 local = middle.ScreenToLocalPoint(centre + Vector2{30 * c.scale, 0});
        // The 30 units were turned into pixels for the call and have to come back as units.
        EXPECT_NEAR(local.x, 30, 1e-3f);
    }
    scaler->SetReferenceResolution({640, 360}); // twice the scale, the layout kept on its anchors
    // The screen is still 2340x1080 from the last case, so the scale is 1080 / 360 = 3 and 20
    // units become 60 pixels.
    ExpectRect(bottomLeft.ScreenRect(), {60, 30, 300, 150});
    EXPECT_THROW(scaler->SetReferenceResolution({0, 720}), std::invalid_argument);
    EXPECT_EQ(scaler->ReferenceResolution(), (Vector2{640, 360}));
}

TEST_F(UiRectTest, OnlyARootCanvasIsScaledByItsScaler) {
    Screen::Get().SetSize(1920, 1080);
    auto* nested = RectTransform::Create("Nested", canvas);
    nested->AddComponent<Canvas>();
    nested->AddComponent<CanvasScaler>()->SetReferenceResolution({1280, 720});
    auto& rect = Make(nested, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}});
    // If the nested scaler took effect, its factor of 1.5 would make this 150 wide. At 100 it
    // stays centred on (960, 540), which gives (910, 490).
    ExpectRect(rect.ScreenRect(), {910, 490, 100, 100});
}
