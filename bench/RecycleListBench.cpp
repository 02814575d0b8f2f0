#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/RecycleListView.h"

namespace {

using Library::Lists::RecycleListView;

class CardsAdapter : public RecycleListView::IListAdapter {
public:
    explicit CardsAdapter(int count) : _count(count) {}
    int GetItemsCount() override { return _count; }
    int GetViewTypeNumber(int) override { return 0; }
    void SetupView(int, int, engine::GameObject&) override {}

private:
    int _count;
};

// A card collection as the garage shows it: a vertical grid of 3 cards (200 by 260) per line in a
// 700 by 1400 scroll view.
struct CardGrid {
    explicit CardGrid(int cards) : adapter(cards) {
        engine::Templates::Get().Register("Card", [](engine::GameObject& root, const nlohmann::json&) {
            root.AddComponent<engine::RectTransform>()->SetSizeDelta({200, 260});
        });
        auto* canvas = engine::RectTransform::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* view = engine::RectTransform::Create("ScrollView", canvas);
        view->GetComponent<engine::RectTransform>()->SetSizeDelta({700, 1400});
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto* contentObject = engine::RectTransform::Create("Content", view);
        auto* content = contentObject->GetComponent<engine::RectTransform>();
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        list = contentObject->AddComponent<RecycleListView>();
        list->_itemSamples = {"Card"};
        list->_layoutType = RecycleListView::PositionSourceType::GRID;
        list->_lineSize = 3;
        list->SetItemsPadding({10, 10});
        list->_scrollPadding = 20;
        list->_scrollRect = scroll;
        list->SetAdapter(&adapter);
    }

    engine::Engine engine; // first: made before, and gone after, the list
    CardsAdapter adapter;
    engine::ScrollRect* scroll = nullptr;
    RecycleListView* list = nullptr;
};

// One scroll event: the content moves by a third of a line, back and forth over the whole list.
void BM_RecycleGridScrollEvent(benchmark::State& state) {
    CardGrid grid(static_cast<int>(state.range(0)));
    auto* content = grid.scroll->content.Get();
    float step = 90;
    for (auto _ : state) {
        const float before = content->AnchoredPosition().y;
        grid.scroll->SetContentAnchoredPosition({0, before + step});
        if (content->AnchoredPosition().y == before) step = -step; // an end of the list
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecycleGridScrollEvent)->Arg(100)->Arg(300)->Arg(1000)->Complexity();

// A full rebuild after the data changed, scrolled to the middle of the list.
void BM_RecycleGridItemsChanged(benchmark::State& state) {
    CardGrid grid(static_cast<int>(state.range(0)));
    grid.scroll->SetVerticalNormalizedPosition(0.5f);
    for (auto _ : state) grid.list->OnItemsChanged();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RecycleGridItemsChanged)->Arg(100)->Arg(300)->Arg(1000)->Complexity();

} // namespace
