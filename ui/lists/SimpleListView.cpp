/*
 * Fills pooled objects from an adapter, the object at index i of _items showing the adapter's item
 * i. A rebuild, reached from SetAdapter, Start or OnItemsChanged, grows or shrinks that vector to
 * the adapter's count, while the single-item calls touch one entry. Until an adapter is set,
 * rebuilds and additions do nothing.
 */
#include "ui/lists/SimpleListView.h"

#include "engine/GameObject.h"

namespace Library::Lists {

Pools::SceneObjectPool& SimpleListView::FreeItems() {
    if (!_freeItems) _freeItems = std::make_unique<Pools::SceneObjectPool>(_itemSample, &Owner(), _container);
    return *_freeItems;
}

void SimpleListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    UpdateCreateItems();
}

void SimpleListView::Attach(int index, engine::GameObject& item) {
    item.SetActive(true);
    _adapter->SetupView(index, item);
}

void SimpleListView::UpdateCreateItems() {
    if (!_adapter) return;
    const int count = _adapter->GetItemsCount();
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(_items.size())) _items.push_back(FreeItems().Obtain());
        Attach(i, *_items[static_cast<size_t>(i)]);
    }
    // Surplus objects leave from the back, so the indices just filled stay valid: with 5 objects
    // and a count of 3, those at 4 and 3 are freed.
    while (static_cast<int>(_items.size()) > count) {
        engine::GameObject* last = _items.back();
        last->SetActive(false);
        FreeItems().Free(last);
        _items.pop_back();
    }
}

void SimpleListView::OnItemAdded() {
    if (!_adapter) return;
    _items.push_back(FreeItems().Obtain());
    // The adapter must already count the new item, since its last index is the one filled.
    Attach(_adapter->GetItemsCount() - 1, *_items.back());
}

void SimpleListView::OnItemChanged(int position) {
    if (_adapter) _adapter->SetupView(position, *_items.at(static_cast<size_t>(position)));
}

void SimpleListView::OnItemRemoved(int position) {
    engine::GameObject* item = _items.at(static_cast<size_t>(position));
    item->SetActive(false);
    FreeItems().Free(item);
    _items.erase(_items.begin() + position);
}

} // namespace Library::Lists
