/*
 * Covers the two lists that keep an object for each item, and the slider that gathers its items on
 * a button and spreads them again. The list tests compare object pointers before and after a
 * change, which tells a reused object from a new one, and read the names an adapter gave to see
 * which objects were filled. The slider test steps the engine, since its fields are read at the
 * start and its animation runs over frames.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "tests/ui/lists/ListTestScene.h"
#include "ui/lists/SimpleListView.h"
#include "ui/lists/TypedListView.h"
#include "ui/widgets/ItemsSlider.h"

using namespace Library::Lists;
using list_test::RecordingAdapter;

namespace {

class Names : public SimpleListView::IListAdapter {
public:
    int GetItemsCount() override { return static_cast<int>(names.size()); }
    void SetupView(int index, engine::GameObject& item) override { item.SetName(names.at(static_cast<size_t>(index))); }
    std::vector<std::string> names;
};

std::vector<std::string> NamesOf(const std::vector<engine::GameObject*>& objects) {
    std::vector<std::string> names;
    for (auto* object : objects) names.push_back(object->Name());
    return names;
}

class SimpleListsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the engine exists before the holder object is
    // created, and the templates are registered after both.
    SimpleListsTest() { list_test::RegisterItemTemplates(); }
    engine::Engine engine;
    engine::GameObject* holder = engine::RectTransform::Create("List");
};

} // namespace

TEST_F(SimpleListsTest, TheTypedListKeepsItsItemsInPositionOrderAndReusesFreedOnes) {
    auto* list = holder->AddComponent<TypedListView>();
    list->_itemSamples = {"Item", "TallItem"};
    RecordingAdapter adapter(3);
    adapter.types = {1, 0, 1};
    list->SetAdapter(&adapter);
    ASSERT_EQ(list->UsedItems().size(), 3u);
    // Each entry pairs a view type with its object, and its index is the position.
    EXPECT_EQ(list->UsedItems()[0].first, 1);
    EXPECT_EQ(NamesOf(holder->Children()), (std::vector<std::string>{"item 0", "item 1", "item 2"}));

    auto* tall = list->UsedItems()[2].second;
    list->OnItemRemoved(2);
    EXPECT_FALSE(tall->ActiveSelf());
    adapter.types[1] = 1;
    // Position 1 turns tall just after a tall object was freed, so that object is taken from the
    // pool and has to move to sibling index 1, or the children would no longer follow the
    // positions.
    list->OnItemChanged(1);
    EXPECT_EQ(list->UsedItems()[1].second, tall) << "the freed tall item serves again";
    EXPECT_EQ(tall->SiblingIndex(), 1);
    EXPECT_EQ(list->UsedItems().size(), 2u);

    adapter.types = {5};
    EXPECT_THROW(list->OnItemsChanged(), std::out_of_range);
}

TEST_F(SimpleListsTest, TheSimpleListRefillsItsObjectsInPlaceAndGivesBackTheSurplus) {
    auto* list = holder->AddComponent<SimpleListView>();
    list->_itemSample = "Item";
    Names names;
    names.names = {"a", "b", "c"};
    list->SetAdapter(&names);
    // This is a copy of the pointers, so it still names all three objects after the list has
    // shortened its own.
    auto first = list->Items();
    names.names = {"x", "y"};
    list->OnItemsChanged();
    EXPECT_EQ(NamesOf(list->Items()), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(list->Items()[0], first[0]);
    EXPECT_FALSE(first[2]->ActiveSelf());

    names.names.push_back("z");
    list->OnItemAdded();
    EXPECT_EQ(list->Items().back(), first[2]) << "from the pool";
    // The adapter still holds x, y, z at this point, so a refill would show x, y. Getting y, z
    // proves that the objects were left alone.
    list->OnItemRemoved(0);
    EXPECT_EQ(NamesOf(list->Items()), (std::vector<std::string>{"y", "z"})) << "the rest keep their contents";
}

TEST_F(SimpleListsTest, TheSliderExpandsAtOnceOrOverItsDuration) {
    auto* canvas = engine::RectTransform::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* buttonObject = engine::RectTransform::Create("Button", canvas);
    buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    buttonObject->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    auto* item = engine::RectTransform::Create("Item", canvas)->GetComponent<engine::RectTransform>();
    item->SetAnchoredPosition({0, 300});

    auto* slider = engine::GameObject::Create("Slider")->AddComponent<Library::Widgets::ItemsSlider>();
    // Button and items are set before the first step, when the slider notes the item's place at
    // 300 as the one to expand to and moves it to the button.
    slider->_button = button;
    slider->_items = {item};
    std::vector<bool> heard;
    slider->OnExpandChanged.Add([&](bool expanded) { heard.push_back(expanded); });
    engine.Step();
    EXPECT_EQ(item->AnchoredPosition(), engine::Vector2(0, 0)) << "gathered on the button";

    slider->SetExpanded(true, false);
    // The state is already expanded, so the repeated call must not raise the event again.
    slider->SetExpanded(true, false);
    EXPECT_EQ(item->AnchoredPosition(), engine::Vector2(0, 300));
    EXPECT_EQ(heard, (std::vector<bool>{true}));

    engine::PointerDriver(engine).Tap(*buttonObject); // collapses over 0.2 s: two frames of it gone
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The event has already reported false while the item is still on its way: it marks the start
    // of the collapse, not its end.
    EXPECT_GT(item->AnchoredPosition().y, 0);
    for (int i = 0; i < 12; ++i) engine.Step();
    EXPECT_NEAR(item->AnchoredPosition().y, 0, 1e-3);
}
