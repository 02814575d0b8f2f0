/*
 * Keeps item objects only for positions in or near the viewport, taking them from one pool per
 * view type and giving them back when they leave. The position source supplies the layout,
 * measured from one inactive sample object per type. After a data change its sums are refreshed
 * before objects are placed, because both the candidate range and the visibility test rely on
 * them. Scrolling needs no refresh: UpdateVisibleItems only exchanges the objects at the edges.
 * _usedItemsByPosition is the record of what is attached where.
 */
#include "ui/lists/RecycleListView.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"

namespace Library::Lists {

void RecycleListView::Awake() { SubscribeToScroll(); }

void RecycleListView::Start() {
    SubscribeToScroll();
    for (size_t type = 0; type < _itemSamples.size(); ++type) Sample(static_cast<int>(type));
    // An adapter set before Start has already built the list; it is built afresh here.
    if (_adapter) {
        Refresh();
        UpdateCreateItems();
        SetupParentSize();
        UpdateVisibleItems();
    }
}

// Awake, Start and SetAdapter all call this, so a scroll rectangle assigned late is still picked
// up, and the flag keeps it to one listener.
void RecycleListView::SubscribeToScroll() {
    if (_subscribed || !_scrollRect) return;
    // The listener holds a checked reference instead of this, so a scroll event after the list is
    // destroyed does nothing.
    _scrollRect->OnValueChanged().AddListener([self = engine::Ref<RecycleListView>(this)](engine::Vector2 position) {
        if (self) self->OnScroll(position);
    });
    _subscribed = true;
}

// The list sits on the content rectangle itself; the viewport is the rectangle of the scroll
// view's object.
engine::RectTransform& RecycleListView::Parent() const {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) throw std::logic_error("RecycleListView on '" + Owner().Path() + "' needs a rectangle (its content)");
    return *rect;
}

RecycleListView::IListAdapter& RecycleListView::RequireAdapter() const {
    if (!_adapter)
        throw std::logic_error("RecycleListView on '" + Owner().Path() + "' has no adapter: SetAdapter first");
    return *_adapter;
}

// Created on first use; while a source exists, the layout type is not read again.
PositionSource& RecycleListView::Positions() {
    if (!_positionSource) {
        switch (_layoutType) {
        case PositionSourceType::LINEAR: _positionSource = std::make_unique<LinearPositionSource>(*this); break;
        case PositionSourceType::GRID: _positionSource = std::make_unique<GridPositionSource>(*this); break;
        default:
            throw std::out_of_range("RecycleListView: layout type " + std::to_string(static_cast<int>(_layoutType)) +
                                    " is neither LINEAR nor GRID");
        }
    }
    return *_positionSource;
}

Pools::SceneObjectPool& RecycleListView::PoolOf(int viewType) {
    // Must precede the unchecked index into the templates below.
    if (viewType < 0 || viewType >= static_cast<int>(_itemSamples.size()))
        throw std::out_of_range("RecycleListView: view type " + std::to_string(viewType) + " has no item template (" +
                                std::to_string(_itemSamples.size()) + " templates)");
    auto& pool = _freeItemsByType[viewType];
    if (!pool)
        pool = std::make_unique<Pools::SceneObjectPool>(_itemSamples[static_cast<size_t>(viewType)], POOL_CAPACITY,
                                                        &Owner(), _container);
    return *pool;
}

// The sample is obtained from the pool like an item but stays out of it, inactive, to be measured.
engine::GameObject& RecycleListView::Sample(int viewType) {
    auto& pool = PoolOf(viewType);
    if (_samples.size() < _itemSamples.size()) _samples.resize(_itemSamples.size());
    auto& sample = _samples[static_cast<size_t>(viewType)];
    if (!sample) {
        engine::GameObject* copy = pool.Obtain();
        copy->SetActive(false);
        copy->SetName(pool.Template() + "(Sample)");
        sample = copy;
    }
    return *sample;
}

// Size depends on the view type alone, so resizing a single item object does not change the
// layout. A template without a rectangle counts as 0 by 0.
engine::Vector2 RecycleListView::GetItemSize(int position) {
    auto* rect = Sample(RequireAdapter().GetViewTypeNumber(position)).GetComponent<engine::RectTransform>();
    return rect ? rect->SizeDelta() : engine::Vector2{};
}

bool RecycleListView::IsItemVisible(int position) {
    auto* scroll = _scrollRect.Get();
    auto* viewport = scroll ? scroll->GetComponent<engine::RectTransform>() : nullptr;
    if (!viewport) throw std::logic_error("RecycleListView on '" + Owner().Path() + "' needs its scroll view");
    const engine::Vector2 view = viewport->Size();
    const engine::Vector2 c = Parent().AnchoredPosition();
    const engine::Vector2 a = Positions().GetItemPosition(position, Parent());
    const engine::Vector2 size = GetItemSize(position);
    // Vertically the view spans 0 down to -view.y, with 5% to spare at both ends. For a view 100
    // high and content at 200, an item 20 high at -310 has its top at -100 and counts as visible;
    // at -320 its top is at -110, past -105, and it does not. Horizontally the span is centred on
    // 0.
    if (_orientation == Orientation::Vertical)
        return c.y + a.y + size.y / 2 > -1.05f * view.y && c.y + a.y - size.y / 2 < 0.05f * view.y;
    return c.x + a.x + size.x / 2 > -0.55f * view.x && c.x + a.x - size.x / 2 < 0.55f * view.x;
}

engine::GameObject* RecycleListView::ItemAt(int position) const {
    auto found = _usedItemsByPosition.find(position);
    return found == _usedItemsByPosition.end() ? nullptr : found->second.ItemView;
}

// Null does not empty the list: it is stored, and Refresh then throws.
void RecycleListView::SetAdapter(IListAdapter* adapter) {
    SubscribeToScroll();
    _adapter = adapter;
    OnItemsChanged();
}

void RecycleListView::Refresh() {
    RequireAdapter();
    Positions().Refresh();
}

// The last pass reads the content's place again after the resize and corrects the set of visible
// items.
void RecycleListView::OnItemsChanged() {
    Refresh();
    UpdateCreateItems();
    SetupParentSize();
    UpdateVisibleItems();
}

// Uses the same margins as IsItemVisible, so the two must change together; a narrower span here
// would hide items that pass the test. Content at 200 in a view 100 high gives 195 to 305.
std::pair<int, int> RecycleListView::VisibleCandidates() {
    auto* scroll = _scrollRect.Get();
    auto* viewport = scroll ? scroll->GetComponent<engine::RectTransform>() : nullptr;
    if (!viewport) throw std::logic_error("RecycleListView on '" + Owner().Path() + "' needs its scroll view");
    // The visibility margins, as spans along the axis from the content's leading edge.
    const engine::Vector2 view = viewport->Size();
    const engine::Vector2 c = Parent().AnchoredPosition();
    if (_orientation == Orientation::Vertical)
        return Positions().CandidateRange(c.y - 0.05f * view.y, c.y + 1.05f * view.y);
    return Positions().CandidateRange(-c.x - 0.55f * view.x, -c.x + 0.55f * view.x);
}

void RecycleListView::UpdateCreateItems() {
    // The positions are copied first because FreeItemView erases from the map. Everything is freed
    // before anything is obtained, so the pools can hand the same objects out again.
    std::vector<int> used;
    for (const auto& [position, view] : _usedItemsByPosition) used.push_back(position);
    for (int position : used) FreeItemView(position);
    _usedItemsByPosition.clear();
    const auto [first, last] = VisibleCandidates();
    for (int position = first; position < last; ++position) {
        if (!IsItemVisible(position)) continue;
        SetupView(position);
        SetupItemPosition(position);
    }
}

void RecycleListView::SetupParentSize() { Parent().SetSizeDelta(Positions().GetParentSize(Parent())); }

void RecycleListView::UpdateVisibleItems() {
    if (!_positionSource) return; // nothing built yet
    std::vector<int> used;
    for (const auto& [position, view] : _usedItemsByPosition) used.push_back(position);
    const auto [first, last] = VisibleCandidates();
    // Items that left are freed before new ones are set up, so an object leaving at one end can
    // serve at the other.
    for (int position : used)
        if (position < first || position >= last || !IsItemVisible(position)) FreeItemView(position);
    for (int position = first; position < last; ++position) {
        if (_usedItemsByPosition.count(position) || !IsItemVisible(position)) continue;
        SetupView(position);
        SetupItemPosition(position);
    }
}

void RecycleListView::SetupView(int position) {
    const int type = RequireAdapter().GetViewTypeNumber(position);
    Sample(type);
    engine::GameObject* item = PoolOf(type).Obtain();
    // The object is recorded and active before the adapter fills it, so ItemAt already finds it
    // during that call.
    _usedItemsByPosition[position] = ViewData{type, item};
    item->SetActive(true);
    _adapter->SetupView(position, type, *item);
}

void RecycleListView::SetupItemPosition(int position) {
    auto* item = ItemAt(position);
    if (auto* rect = item ? item->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(Positions().GetItemPosition(position, Parent()));
}

void RecycleListView::FreeItemView(int position) {
    auto found = _usedItemsByPosition.find(position);
    if (found == _usedItemsByPosition.end()) return;
    // A copy, because erasing the entry would leave a reference dangling.
    const ViewData view = found->second;
    _usedItemsByPosition.erase(found);
    _freeItemsByType.at(view.ViewType)->Free(view.ItemView);
    view.ItemView->SetActive(false);
}

// Carries the object over without asking the adapter to fill it again. An entry already at the
// target would be overwritten and its object lost to the pool, so callers pick an order in which
// the target is vacant. An unattached position is ignored.
void RecycleListView::Move(int from, int to) {
    auto found = _usedItemsByPosition.find(from);
    if (found == _usedItemsByPosition.end()) return;
    const ViewData view = found->second;
    _usedItemsByPosition.erase(found);
    _usedItemsByPosition[to] = view;
    SetupItemPosition(to);
}

void RecycleListView::OnItemChanged(int position) {
    Refresh();
    SetupParentSize();
    // Detached and set up anew even if it stays visible, since the item's view type may have
    // changed.
    FreeItemView(position);
    if (position < Positions().Count() && IsItemVisible(position)) {
        SetupView(position);
        SetupItemPosition(position);
    }
    // A changed size shifts everything behind it, so the attached items from here on are placed
    // again.
    for (int q = position; q < Positions().Count(); ++q)
        if (_usedItemsByPosition.count(q)) SetupItemPosition(q);
}

// The adapter must already have dropped the item. Removing position 2 of 5 leaves a count of 4:
// the move from 2 finds nothing, as it was just freed, then 3 goes to 2 and 4 to 3. Going upwards
// keeps each target vacant.
void RecycleListView::OnItemRemoved(int position) {
    FreeItemView(position);
    Refresh();
    SetupParentSize();
    for (int q = position; q <= Positions().Count(); ++q) Move(q, q - 1);
    UpdateVisibleItems();
}

// The adapter must already contain the new item. Inserting at 1 for a new count of 5 moves 3 to 4,
// 2 to 3 and 1 to 2; going downwards avoids overwriting, and the vacated position 1 is filled by
// the final pass if visible.
void RecycleListView::OnItemAdded(int position) {
    Refresh();
    SetupParentSize();
    for (int q = Positions().Count() - 2; q >= position; --q) Move(q, q + 1);
    UpdateVisibleItems();
}

} // namespace Library::Lists
