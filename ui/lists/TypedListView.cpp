/*
 * Shows adapter items of mixed view types, taking each object from the free list of its type and
 * making a new one only when that list is empty. SetupItem moves an object into _usedItems and
 * FreeItemView moves it back; rebuilds and single-item changes are built from these two. SetupItem
 * asks the adapter for the type, so an adapter must be set before an item is changed.
 */
#include "ui/lists/TypedListView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"

namespace Library::Lists {

void TypedListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    UpdateCreateItems();
}

void TypedListView::UpdateCreateItems() {
    if (!_adapter) return;
    // Going from the last position down keeps the remaining positions valid while each call erases
    // one entry.
    for (int position = static_cast<int>(_usedItems.size()) - 1; position >= 0; --position) FreeItemView(position);
    _usedItems.clear();
    for (int position = 0, count = _adapter->GetItemsCount(); position < count; ++position) SetupItem(position);
}

void TypedListView::SetupItem(int position) {
    const int type = _adapter->GetViewTypeNumber(position);
    if (type < 0 || type >= static_cast<int>(_itemSamples.size()))
        throw std::out_of_range("TypedListView: view type " + std::to_string(type) + " has no item template");
    auto& free = _freeItemsDict[type];
    if (free.empty()) {
        const std::string& name = _itemSamples[static_cast<size_t>(type)];
        free.push_back(_container ? _container->Instantiate(name, &Owner())
                                  : engine::Templates::Get().Instantiate(name, &Owner()));
    }
    engine::GameObject* item = free.front();
    free.erase(free.begin());
    // The index is capped at the end of the vector: position 5 with 3 entries in use inserts at 3.
    const auto index = std::min(static_cast<size_t>(position), _usedItems.size());
    _usedItems.insert(_usedItems.begin() + static_cast<std::ptrdiff_t>(index), {type, item});
    item->SetSiblingIndex(position);
    item->SetActive(true);
    _adapter->SetupView(position, type, *item);
}

void TypedListView::FreeItemView(int position) {
    // The pair is copied, because the erase below destroys the element it came from.
    auto [type, item] = _usedItems.at(static_cast<size_t>(position));
    _usedItems.erase(_usedItems.begin() + position);
    _freeItemsDict[type].push_back(item);
    item->SetActive(false);
}

void TypedListView::OnItemAdded() {
    if (_adapter) SetupItem(_adapter->GetItemsCount() - 1);
}

// The type is asked for again, so a position may switch type. When the type stays, an object
// already waiting in the free list is used before the one just freed.
void TypedListView::OnItemChanged(int position) {
    FreeItemView(position);
    SetupItem(position);
}

} // namespace Library::Lists
