#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Math.h"
#include "engine/container/Injectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/lists/IListAdapter.h"
#include "ui/lists/PositionSource.h"
#include "ui/pools/SceneObjectPool.h"

namespace engine {
class DiContainer;
}

namespace Library::Lists {

// What a list shows at a position: the item's view type and its object.
struct ViewData {
    int ViewType = 0;
    engine::GameObject* ItemView = nullptr;
};

// The virtualised scrolling list, placed on the content rectangle of a scroll view. Only the items
// inside the viewport (or within its margins) exist as objects: an item that scrolls away goes back
// to the pool of its view type and serves the next one that scrolls in. Item sizes are those of the
// item templates (one per view type, a sample copy of each is kept inactive under the content), so
// view types may differ in size. The data comes from an IListAdapter, which every update needs.
//
// Visible (strict comparisons, c the content's anchored position, a the item's, h / w its size,
// H / W the scroll view's rectangle): vertical c.y + a.y + h/2 > -1.05 H and c.y + a.y - h/2 < 0.05 H;
// horizontal c.x + a.x + w/2 > -0.55 W and c.x + a.x - w/2 < 0.55 W.
//
// Changes: OnItemsChanged rebuilds (every object back to its pool, the visible ones attached and
// filled again); OnItemChanged / OnItemAdded / OnItemRemoved move the objects of the other positions
// to their new places without asking the adapter to fill them again. A scroll event attaches the
// items that came into view and detaches those that left it; the others keep their objects.
// Item objects are never destroyed by the list; they die with it.
class RecycleListView : public engine::Component, public engine::Injectable<RecycleListView> {
public:
    VORREL_NESTED_ENUM(Alignment, int32_t, Left = 0, Right = 1, Middle = 2)
    VORREL_NESTED_ENUM(PositionSourceType, int32_t, LINEAR = 0, GRID = 1)
    VORREL_NESTED_ENUM(Orientation, int32_t, Horizontal = 0, Vertical = 1)

    using IListAdapter = Lists::IListAdapter;

    static constexpr int POOL_CAPACITY = 16;

    // Editor fields. Alignment is used only by vertical grids: a short last line leans left or right
    // by half its width instead of staying centred.
    Alignment _alignment = Alignment::Middle;
    std::vector<std::string> _itemSamples; // item template names, by view type
    engine::Vector2 _itemsPadding{};       // x between items side by side, y between items one above the other
    PositionSourceType _layoutType = PositionSourceType::LINEAR;
    int _lineSize = 2;
    Orientation _orientation = Orientation::Vertical;
    float _scrollPadding = 0; // before the first line and after the last
    engine::Ref<engine::ScrollRect> _scrollRect;

    // Item copies are made through the container when there is one.
    void Construct(engine::DiContainer* container) { _container = container; }

    IListAdapter* Adapter() const { return _adapter; }
    // Stores the adapter and rebuilds.
    void SetAdapter(IListAdapter* adapter);
    void OnItemsChanged();
    void OnItemChanged(int position);
    void OnItemAdded() { OnItemAdded(RequireAdapter().GetItemsCount() - 1); }
    void OnItemAdded(int position);
    void OnItemRemoved(int position);

    engine::RectTransform& Parent() const;
    engine::Vector2 ItemsPadding() const { return _itemsPadding; }
    void SetItemsPadding(engine::Vector2 padding) { _itemsPadding = padding; }
    Orientation LayoutOrientation() const { return _orientation; }
    Alignment LayoutAlignment() const { return _alignment; }
    float ScrollPadding() const { return _scrollPadding; }
    PositionSourceType LayoutType() const { return _layoutType; }
    int LineSize() const { return _lineSize; }
    engine::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }

    // The size of the template of the position's view type; a type outside the templates throws
    // std::out_of_range.
    engine::Vector2 GetItemSize(int position);
    bool IsItemVisible(int position);
    // The object shown at a position, or nullptr.
    engine::GameObject* ItemAt(int position) const;
    const std::map<int, ViewData>& UsedItems() const { return _usedItemsByPosition; }

protected:
    void Awake() override;
    void Start() override;

private:
    IListAdapter& RequireAdapter() const;
    PositionSource& Positions();
    void SubscribeToScroll();
    void OnScroll(engine::Vector2) { UpdateVisibleItems(); }
    Pools::SceneObjectPool& PoolOf(int viewType); // made on first use
    engine::GameObject& Sample(int viewType);     // the type's first copy, kept inactive for its size
    void Refresh();                               // the layout taken in again
    void UpdateCreateItems();
    void SetupParentSize();
    void UpdateVisibleItems();
    // The positions that may be visible now ([first, last)), the visibility test deciding.
    std::pair<int, int> VisibleCandidates();
    void SetupView(int position);
    void SetupItemPosition(int position);
    void FreeItemView(int position);
    void Move(int from, int to);

    std::map<int, std::unique_ptr<Pools::SceneObjectPool>> _freeItemsByType;
    std::map<int, ViewData> _usedItemsByPosition;
    std::unique_ptr<PositionSource> _positionSource;
    std::vector<engine::Ref<engine::GameObject>> _samples;
    IListAdapter* _adapter = nullptr;
    engine::DiContainer* _container = nullptr;
    bool _subscribed = false;
};

} // namespace Library::Lists
