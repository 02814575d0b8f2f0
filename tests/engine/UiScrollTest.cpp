/*
 * Builds a scroll view and checks where its content ends up after direct calls and simulated
 * drags, then checks how sibling objects are reordered. The fixture makes the hierarchy on its own
 * engine and records the vertical part of every position the scroll view reports, so events can be
 * compared as well as placement. The content's anchored y is 0 with the top edges together and
 * grows as it moves up, while the normalized position runs the other way, from 1 at the top to 0
 * at the bottom.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// A 400 by 1000 scroll view centred on the 1080 by 1920 screen, with a 400 by 3000 content hung
// from its top edge.
class UiScrollTest : public ::testing::Test {
protected:
    UiScrollTest() {
        auto* canvas = RectTransform::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* view = RectTransform::Create("View", canvas);
        view->GetComponent<RectTransform>()->SetSizeDelta({400, 1000});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        auto* object = RectTransform::Create("Content", view);
        content = object->GetComponent<RectTransform>();
        // Anchor and pivot both sit at the middle of a top edge, so an anchored y of 0 puts the
        // two top edges together. The scrollable range is then 3000 - 1000 = 2000.
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, 3000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->OnValueChanged().AddListener([this](Vector2 position) { heard.push_back(position.y); });
    }

    Engine eng;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> heard;
};

} // namespace

TEST_F(UiScrollTest, TheContentStaysWithinItsRangeAndTheNormalizedPositionFollows) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "top edge on the viewport's";
    scroll->SetContentAnchoredPosition({30, 1000});
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 1000)) << "as wide as the viewport: no horizontal range";
    // 1000 of the 2000 range is used: 1 - 1000 / 2000 = 0.5.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    scroll->SetContentAnchoredPosition({0, 5000});
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2000) << "bottom edge on the viewport's";
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0) << "no horizontal range";
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    scroll->SetVerticalNormalizedPosition(1); // no move, no event
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0, 1}));
}

TEST_F(UiScrollTest, DraggingMovesTheContentAlongTheScrolledAxisOnly) {
    scroll->horizontal = false;
    PointerDriver finger(eng);
    // The view covers x 340..740 and y 460..1460 of the screen, so both drags begin on it.
    finger.Drag({540, 700}, {600, 1000}, 3); // 300 px up, 60 px right
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 300));
    // 1000 px down from 300 would give -700, which is clamped to 0.
    finger.Drag({540, 1200}, {540, 200}, 4); // far down: stops at the top edge
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(heard.back(), 1);
}

TEST(SiblingOrderTest, SiblingsCanBeReorderedAndRootsCannot) {
    Engine eng;
    auto* parent = GameObject::Create("Parent");
    auto* a = GameObject::Create("A", parent);
    auto* b = GameObject::Create("B", parent);
    auto* c = GameObject::Create("C", parent);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->Children(), (std::vector<GameObject*>{c, a, b}));
    c->SetSiblingIndex(1);
    EXPECT_EQ(parent->Children(), (std::vector<GameObject*>{a, c, b}));
    a->SetAsLastSibling();
    EXPECT_EQ(a->SiblingIndex(), 2);
    // A negative index is clamped to the first place.
    b->SetSiblingIndex(-4);
    EXPECT_EQ(b->SiblingIndex(), 0);
    EXPECT_EQ(parent->SiblingIndex(), 0);
    EXPECT_THROW(parent->SetSiblingIndex(0), std::logic_error);
}
