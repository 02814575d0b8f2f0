#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "ui/lists/IListAdapter.h"

namespace engine {
class DiContainer;
}

namespace Library::Lists {

// A list that keeps one object per item, of several view types, in position order under its own
// object (each item's sibling index is its position). Objects of removed items wait, inactive, in
// a free list of their type; none is destroyed by the list. Builds when it starts and on SetAdapter.
class TypedListView : public engine::Component, public engine::Injectable<TypedListView> {
public:
    std::vector<std::string> _itemSamples; // editor field: item template names, by view type

    void Construct(engine::DiContainer* container) { _container = container; }

    void SetAdapter(IListAdapter* adapter);
    void OnItemsChanged() { UpdateCreateItems(); }
    // Appends the item at the adapter's last position.
    void OnItemAdded();
    void OnItemChanged(int position);
    void OnItemRemoved(int position) { FreeItemView(position); }

    // The (view type, object) pairs, one per item in position order.
    const std::vector<std::pair<int, engine::GameObject*>>& UsedItems() const { return _usedItems; }

protected:
    void Start() override { UpdateCreateItems(); }

private:
    void UpdateCreateItems();
    // A type outside the templates throws std::out_of_range.
    void SetupItem(int position);
    void FreeItemView(int position);

    std::map<int, std::vector<engine::GameObject*>> _freeItemsDict;
    std::vector<std::pair<int, engine::GameObject*>> _usedItems;
    IListAdapter* _adapter = nullptr;
    engine::DiContainer* _container = nullptr;
};

} // namespace Library::Lists
