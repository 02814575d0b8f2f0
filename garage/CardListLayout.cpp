#include "garage/CardListLayout.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "garage/UiLayout.h"
#include "garage/deck/FilterButtonHandler.h"
#include "ui/lists/RecycleListView.h"

namespace App::Garage {

using Library::Lists::RecycleListView;

void from_json(const nlohmann::json& json, CardListData& list) {
    engine::ReadField(json, "lineSize", list.lineSize);
    engine::ReadField(json, "grid", list.grid);
    engine::ReadField(json, "horizontal", list.horizontal);
    engine::ReadField(json, "item", list.item);
}

RecycleListView& AddCardList(const UiLayout& layout, const std::string& name, engine::GameObject& parent,
                             const CardListData& data) {
    auto& view = layout.Place(name, parent, true);
    view.AddComponent<engine::RectMask2D>();
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    scroll->horizontal = data.horizontal;
    scroll->vertical = !data.horizontal;
    auto* contentObject = engine::RectTransform::Create("Content", &view);
    auto* content = contentObject->GetComponent<engine::RectTransform>();
    const engine::Vector2 corner = data.horizontal ? engine::Vector2{0, 0.5f} : engine::Vector2{0.5f, 1};
    content->SetAnchors(corner, corner);
    content->SetPivot(corner);
    content->SetSizeDelta(view.GetComponent<engine::RectTransform>()->SizeDelta());
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    auto* list = contentObject->AddComponent<RecycleListView>();
    list->_itemSamples = {data.item};
    list->_scrollRect = scroll;
    list->_layoutType = data.grid ? RecycleListView::PositionSourceType::GRID : RecycleListView::PositionSourceType::LINEAR;
    list->_orientation = data.horizontal ? RecycleListView::Orientation::Horizontal : RecycleListView::Orientation::Vertical;
    list->_lineSize = data.lineSize;
    contentObject->AddComponent<engine::CanvasGroup>();
    return *list;
}

Dialogs::Merge::FilterButtonHandler& AddFilterTab(const UiLayout& layout, const std::string& name, engine::GameObject& parent,
                                                  Dialogs::Merge::FilterType filter, const nlohmann::json& looks) {
    auto& button = layout.PlaceButton(name, parent);
    auto* tab = button.Owner().AddComponent<Dialogs::Merge::FilterButtonHandler>();
    tab->filterButton = &button;
    tab->icon = button.GetComponent<engine::Image>();
    tab->_filterType = filter;
    engine::ReadField(looks, "active", tab->active);
    engine::ReadField(looks, "nonActive", tab->nonActive);
    auto& mark = layout.Place(name + "NewCards", button.Owner());
    tab->newCardsIcon = mark.GetComponent<engine::Image>();
    mark.SetActive(false);
    return *tab;
}

engine::Vector2 ReadSpacing(const nlohmann::json& data, const std::string& key) {
    std::vector<float> spacing;
    engine::ReadField(data, key, spacing);
    if (spacing.size() != 2) throw engine::DataError("", key, "expected [x, y]");
    return {spacing[0], spacing[1]};
}

} // namespace App::Garage
