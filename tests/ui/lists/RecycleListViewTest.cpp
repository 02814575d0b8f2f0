/*
 * Checks the recycling list against places and sizes worked out by hand, and against its own
 * visibility test in both layouts and orientations. A test sets the list's fields and spacing,
 * then calls SetAdapter, which lays out and fills at once, so the expectations follow without an
 * engine step. The adapter belongs to the test: its types change first, and the matching OnItem
 * call tells the list afterwards. TakeFilled empties the record, so calling it before a change
 * leaves only the fills that the change causes.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "tests/ui/lists/ListTestScene.h"

using namespace Library::Lists;
using list_test::ListTestScene;
using list_test::RecordingAdapter;
using Ints = std::vector<int>;

namespace {

class RecycleListViewTest : public ::testing::Test, public ListTestScene {
protected:
    // A position with no object gives a far-off point that no expectation here equals, so a
    // missing item fails its comparison instead of dereferencing null.
    engine::Vector2 PlaceOf(int position) {
        auto* item = list->ItemAt(position);
        return item ? item->GetComponent<engine::RectTransform>()->AnchoredPosition() : engine::Vector2{-1e9f, -1e9f};
    }
};

} // namespace

TEST_F(RecycleListViewTest, ALinearListPlacesItemsDownFromTheTopAndSizesItsContent) {
    list->_scrollPadding = 20;
    list->SetItemsPadding({0, 10});
    RecordingAdapter adapter(4);
    adapter.types = {0, 1, 0, 0};
    list->SetAdapter(&adapter);
    EXPECT_EQ(PlaceOf(0), engine::Vector2(0, -70)); // -(50) - 20
    // Places are centres measured from the content's top. Item 1 starts at 20 + 100 + 10 = 130 and
    // is 300 tall, so its centre is at -280; item 2 starts at 130 + 300 + 10 = 440, centre -490.
    EXPECT_EQ(PlaceOf(1), engine::Vector2(0, -150 - 20 - 10 - 100));
    EXPECT_EQ(PlaceOf(2), engine::Vector2(0, -50 - 20 - 20 - 400));
    EXPECT_EQ(content->SizeDelta(), engine::Vector2(400, 600 + 40 + 30));
    EXPECT_EQ(adapter.TakeFilled(), (Ints{0, 1, 2, 3}));
}

// Mended: an empty list whose spacing outweighs its padding keeps a content height of 0.
TEST_F(RecycleListViewTest, AnEmptyLinearListHasTwiceItsPaddingLessOneGapButNeverLessThanZero) {
    struct Case {
        float scrollPadding, gap, height;
    };
    RecordingAdapter adapter(0);
    for (Case c : {Case{20, 10, 30}, Case{5, 30, 0}}) {
        list->_scrollPadding = c.scrollPadding;
        list->SetItemsPadding({0, c.gap});
        list->SetAdapter(&adapter);
        EXPECT_FLOAT_EQ(content->SizeDelta().y, c.height);
    }
}

TEST_F(RecycleListViewTest, AGridCentresEachLineAndItsShortLastLineCountsEveryGap) {
    list->_layoutType = RecycleListView::PositionSourceType::GRID;
    list->SetItemsPadding({10, 4});
    RecordingAdapter adapter(5);
    list->SetAdapter(&adapter);
    // Five items at two to a line make lines of 2, 2 and 1. A full line is 100 + 10 + 100 = 210
    // wide, so its centres lie 55 either side of the middle; lines are 104 apart.
    EXPECT_EQ(PlaceOf(0), engine::Vector2(-55, -50));
    EXPECT_EQ(PlaceOf(1), engine::Vector2(55, -50));
    EXPECT_EQ(PlaceOf(3), engine::Vector2(55, -154));
    EXPECT_EQ(PlaceOf(4), engine::Vector2(-5, -258)) << "a line of one is 110 wide: centred at -p.x / 2";
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 300 + 8);

    struct Case {
        RecycleListView::Alignment alignment;
        float x;
    };
    // Alignment moves only the short line. Its width counts a gap after the item, so Left and
    // Right put item 4 half a gap (5) to the left of the columns at -55 and 55.
    for (Case c : {Case{RecycleListView::Alignment::Left, -60}, Case{RecycleListView::Alignment::Right, 50}}) {
        list->_alignment = c.alignment;
        list->OnItemsChanged();
        EXPECT_FLOAT_EQ(PlaceOf(4).x, c.x);
        EXPECT_FLOAT_EQ(PlaceOf(0).x, -55) << "full lines stay centred";
    }
}

TEST_F(RecycleListViewTest, AHorizontalGridCentresEachColumn) {
    list->_layoutType = RecycleListView::PositionSourceType::GRID;
    list->_orientation = RecycleListView::Orientation::Horizontal;
    list->_scrollPadding = 5;
    list->SetItemsPadding({10, 20});
    RecordingAdapter adapter(3);
    list->SetAdapter(&adapter);
    // A column fills from the top down: items 0 and 1 are 100 + 20 apart around the middle, and
    // item 2 opens a second column at x = 5 + 100 + 10 + 50 = 165.
    EXPECT_EQ(PlaceOf(0), engine::Vector2(55, 60));
    EXPECT_EQ(PlaceOf(1), engine::Vector2(55, -60));
    EXPECT_EQ(PlaceOf(2), engine::Vector2(165, 10)) << "a column of one is 120 high: centred at p.y / 2";
    EXPECT_FLOAT_EQ(content->SizeDelta().x, 200 + 10 + 10);
}

// Items of 100 in a viewport of 1000: item i spans c.y - 100 i (top) to c.y - 100 (i + 1) (bottom).
TEST_F(RecycleListViewTest, AnItemExactlyOnAMarginIsNotShown) {
    RecordingAdapter adapter(40);
    list->SetAdapter(&adapter);
    // The band that counts as visible runs 50 past each end of the viewport. At rest item 10's
    // top, at -1000, is within it and item 11's, at -1100, is not.
    EXPECT_EQ(Shown(), (Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "the 11th reaches into the lower margin";

    ScrollTo(150); // item 0's bottom at 0.05 H, item 12's top at -1.05 H: both outside
    EXPECT_EQ(Shown().front(), 1);
    EXPECT_EQ(Shown().back(), 11);
    // Half a unit decides it: here item 0's bottom is at 49.5, inside the margin. At 150.5 it is
    // at 50.5, outside, while item 12's top at -1049.5 has come in.
    ScrollTo(149.5f);
    EXPECT_EQ(Shown().front(), 0);
    ScrollTo(150.5f);
    EXPECT_EQ(Shown().front(), 1);
    EXPECT_EQ(Shown().back(), 12);
}

TEST_F(RecycleListViewTest, ScrollingReusesTheObjectsThatLeftTheView) {
    RecordingAdapter adapter(200);
    list->SetAdapter(&adapter);
    std::set<engine::GameObject*> objects;
    // The content is 20000 long, so 19000 is the last offset that keeps the viewport filled. The
    // visible band of 1100 meets at most 12 items at a time, so both limits leave a little room,
    // while without reuse the set would grow towards 200.
    for (float y = 0; y <= 19000; y += 37) {
        ScrollTo(y);
        for (const auto& [position, view] : list->UsedItems()) objects.insert(view.ItemView);
        ASSERT_LE(list->UsedItems().size(), 13u);
    }
    EXPECT_LE(objects.size(), 14u);
    EXPECT_EQ(Shown().back(), 199);
    auto kept = list->ItemAt(199);
    // The loop stopped at 18981, 513 steps of 37, so this scrolls the last 19. Item 199 is in view
    // before and after and has to keep its object.
    ScrollTo(19000);
    EXPECT_EQ(list->ItemAt(199), kept) << "no move, nothing attached again";
}

TEST_F(RecycleListViewTest, RemovingMovesTheOtherObjectsWithoutFillingThemAgain) {
    RecordingAdapter adapter(20);
    list->SetAdapter(&adapter);
    adapter.TakeFilled();
    auto* second = list->ItemAt(1);
    auto* third = list->ItemAt(2);

    // The data shrinks before the call, so that position 10, when the list fills it, is already
    // the item that used to be 11.
    adapter.types.erase(adapter.types.begin());
    list->OnItemRemoved(0);
    EXPECT_EQ(list->ItemAt(0), second);
    EXPECT_EQ(list->ItemAt(1), third);
    EXPECT_EQ(PlaceOf(0), engine::Vector2(0, -50));
    EXPECT_EQ(adapter.TakeFilled(), (Ints{10})) << "only the one that came into view";
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 1900);
}

TEST_F(RecycleListViewTest, InsertingAndChangingMoveTheOthersAndFillOnlyTheItemConcerned) {
    RecordingAdapter adapter(20);
    list->SetAdapter(&adapter);
    adapter.TakeFilled();
    auto* first = list->ItemAt(0);
    auto* second = list->ItemAt(1);

    adapter.types.insert(adapter.types.begin() + 1, 0);
    list->OnItemAdded(1);
    EXPECT_EQ(list->ItemAt(0), first);
    EXPECT_EQ(list->ItemAt(2), second);
    EXPECT_EQ(PlaceOf(2), engine::Vector2(0, -250));
    EXPECT_EQ(adapter.TakeFilled(), (Ints{1}));

    adapter.types[1] = 1; // now tall
    // The new view type belongs to another template, so position 1 is filled anew. It now spans
    // 100 to 400, and item 2 moves down by 200 with its object unchanged.
    list->OnItemChanged(1);
    EXPECT_EQ(adapter.TakeFilled(), (Ints{1}));
    EXPECT_EQ(PlaceOf(1), engine::Vector2(0, -250));
    EXPECT_EQ(PlaceOf(2), engine::Vector2(0, -450));
    EXPECT_EQ(list->ItemAt(2), second);

    adapter.types.push_back(0);
    list->OnItemAdded(); // at the end, out of view
    EXPECT_TRUE(adapter.TakeFilled().empty());
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 2200 + 200);
}

TEST_F(RecycleListViewTest, ANewSpacingThenARebuildReplacesEveryItem) {
    RecordingAdapter adapter(3);
    list->SetAdapter(&adapter);
    list->SetItemsPadding({0, 50});
    list->OnItemsChanged();
    EXPECT_EQ(PlaceOf(2), engine::Vector2(0, -350));
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 400);
}

TEST_F(RecycleListViewTest, MisuseIsAClearError) {
    EXPECT_THROW(list->OnItemsChanged(), std::logic_error) << "no adapter";
    RecordingAdapter adapter(2);
    adapter.types = {0, 2};
    EXPECT_THROW(list->SetAdapter(&adapter), std::out_of_range) << "view type 2 has no template";
    RecycleListView* other = content->GetGameObject()->AddComponent<RecycleListView>();
    other->_layoutType = static_cast<RecycleListView::PositionSourceType>(5);
    other->_scrollRect = scroll;
    RecordingAdapter fine(1);
    EXPECT_THROW(other->SetAdapter(&fine), std::out_of_range);
}

// The visible range is found by binary search over the lines; whatever the layout, mixed sizes
// and scroll position, the items shown are exactly those the visibility test passes.
TEST(RecycleListView, TheItemsShownAreExactlyTheVisibleOnesInEveryLayout) {
    using Type = Library::Lists::RecycleListView::PositionSourceType;
    using Orientation = Library::Lists::RecycleListView::Orientation;
    struct Case {
        Type layout;
        Orientation orientation;
        engine::Vector2 padding;
    };
    const Case cases[] = {
        {Type::LINEAR, Orientation::Vertical, {0, 10}},   {Type::GRID, Orientation::Vertical, {10, 10}},
        {Type::LINEAR, Orientation::Horizontal, {10, 0}}, {Type::GRID, Orientation::Horizontal, {10, 10}},
        {Type::LINEAR, Orientation::Vertical, {0, -40}}, // overlapping items: every position is a candidate
    };
    for (const auto& c : cases) {
        list_test::ListTestScene scene;
        auto* list = scene.list;
        auto* scroll = scene.scroll;
        RecordingAdapter adapter(90);
        // Tall items at 0, 4 and 8 come first, second and third in their lines of 3, and the line
        // of 9 to 11 has none, so a grid's lines differ in make-up.
        for (size_t i = 0; i < adapter.types.size(); i += 4) adapter.types[i] = 1; // every fourth is tall
        list->_layoutType = c.layout;
        list->_orientation = c.orientation;
        list->_lineSize = 3;
        list->SetItemsPadding(c.padding);
        list->_scrollPadding = 15;
        scroll->horizontal = c.orientation == Orientation::Horizontal;
        scroll->vertical = !scroll->horizontal;
        list->SetAdapter(&adapter);
        for (float offset = 0; offset <= 9000; offset += 173) {
            const bool vertical = c.orientation == Orientation::Vertical;
            scroll->SetContentAnchoredPosition(vertical ? engine::Vector2{0, offset} : engine::Vector2{-offset, 0});
            Ints visible;
            // Asking about every position in turn is the slow, plain answer, in ascending order,
            // that the list's own set has to equal.
            for (int position = 0; position < adapter.GetItemsCount(); ++position)
                if (list->IsItemVisible(position)) visible.push_back(position);
            ASSERT_EQ(scene.Shown(), visible)
                << static_cast<int>(c.layout) << " " << static_cast<int>(c.orientation) << " at " << offset;
        }
    }
}
