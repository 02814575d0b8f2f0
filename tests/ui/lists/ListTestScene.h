#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/RecycleListView.h"

namespace list_test {

// Items of two sizes: "Item" (100 by 100, view type 0) and "TallItem" (100 by 300, type 1).
inline void RegisterItemTemplates() {
    auto& templates = engine::Templates::Get();
    for (auto [name, height] : {std::pair{"Item", 100.0f}, std::pair{"TallItem", 300.0f}})
        if (!templates.IsRegistered(name))
            templates.Register(name, [height](engine::GameObject& root, const nlohmann::json&) {
                root.AddComponent<engine::RectTransform>()->SetSizeDelta({100, height});
            });
}

// An adapter of `count` items whose types a test may set, recording every fill.
class RecordingAdapter : public Library::Lists::RecycleListView::IListAdapter {
public:
    explicit RecordingAdapter(int count) : types(static_cast<size_t>(count), 0) {}
    int GetItemsCount() override { return static_cast<int>(types.size()); }
    int GetViewTypeNumber(int position) override { return types.at(static_cast<size_t>(position)); }
    void SetupView(int position, int, engine::GameObject& item) override {
        filled.push_back(position);
        item.SetName("item " + std::to_string(position));
    }
    std::vector<int> TakeFilled() { return std::exchange(filled, {}); }

    std::vector<int> types;
    std::vector<int> filled;
};

// A scroll view of 400 by 1000 on a canvas whose content (pivot and anchors at the top centre)
// carries the list.
class ListTestScene {
public:
    ListTestScene() {
        RegisterItemTemplates();
        auto* canvas = engine::RectTransform::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* viewport = engine::RectTransform::Create("ScrollView", canvas);
        viewport->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 1000});
        scroll = viewport->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto* contentObject = engine::RectTransform::Create("Content", viewport);
        content = contentObject->GetComponent<engine::RectTransform>();
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, 0});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        list = contentObject->AddComponent<Library::Lists::RecycleListView>();
        list->_itemSamples = {"Item", "TallItem"};
        list->_scrollRect = scroll;
    }

    // The content moved to an anchored y (down the list as it grows).
    void ScrollTo(float y) { scroll->SetContentAnchoredPosition({0, y}); }
    std::vector<int> Shown() const {
        std::vector<int> positions;
        for (const auto& [position, view] : list->UsedItems()) positions.push_back(position);
        return positions;
    }

    engine::Engine engine;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    Library::Lists::RecycleListView* list = nullptr;
};

} // namespace list_test
