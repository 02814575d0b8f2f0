#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "ui/pools/SceneObjectPool.h"

namespace Library::Lists {

// A list that keeps one object per item, all copies of one template, under its own object. On a
// rebuild the objects already shown are filled again in place; surplus ones go back to the pool.
// Builds when it starts and on SetAdapter.
class SimpleListView : public engine::Component, public engine::Injectable<SimpleListView> {
public:
    class IListAdapter {
    public:
        virtual ~IListAdapter() = default;
        virtual int GetItemsCount() = 0;
        virtual void SetupView(int index, engine::GameObject& item) = 0;
    };

    std::string _itemSample; // editor field: the item template's name

    void Construct(engine::DiContainer* container) { _container = container; }

    void SetAdapter(IListAdapter* adapter);
    void OnItemsChanged() { UpdateCreateItems(); }
    void OnItemAdded();
    void OnItemChanged(int position);
    // The objects after it keep their contents and move down one index.
    void OnItemRemoved(int position);

    const std::vector<engine::GameObject*>& Items() const { return _items; }

protected:
    void Start() override { UpdateCreateItems(); }

private:
    Pools::SceneObjectPool& FreeItems();
    void UpdateCreateItems();
    void Attach(int index, engine::GameObject& item);

    std::unique_ptr<Pools::SceneObjectPool> _freeItems;
    std::vector<engine::GameObject*> _items;
    IListAdapter* _adapter = nullptr;
    engine::DiContainer* _container = nullptr;
};

} // namespace Library::Lists
