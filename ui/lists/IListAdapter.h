#pragma once

namespace engine {
class GameObject;
}

namespace Library::Lists {

// The data source of the lists that show items of several view types (RecycleListView,
// TypedListView).
class IListAdapter {
public:
    virtual ~IListAdapter() = default;
    virtual int GetItemsCount() = 0;
    // An index into the list's item templates.
    virtual int GetViewTypeNumber(int position) = 0;
    // Fills an item object for a position; called whenever an object is (re)attached to it.
    virtual void SetupView(int position, int type, engine::GameObject& item) = 0;
};

} // namespace Library::Lists
