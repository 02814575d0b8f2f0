#pragma once
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace App::DAO {

// A list of shared records with reference semantics: copies of a RecordList are the same list, so a
// change through one is seen through all (Copy makes a new list of the same records). A list may be
// absent ("no list yet"); using an absent list is a logic error, not a crash.
template <class T>
class RecordList {
public:
    using value_type = std::shared_ptr<T>;
    using Items = std::vector<value_type>;
    using iterator = typename Items::iterator;
    using const_iterator = typename Items::const_iterator;

    RecordList() : _items(std::make_shared<Items>()) {}
    RecordList(std::initializer_list<value_type> items) : _items(std::make_shared<Items>(items)) {}
    explicit RecordList(Items items) : _items(std::make_shared<Items>(std::move(items))) {}
    static RecordList Absent() { return RecordList(nullptr); }

    bool HasList() const { return _items != nullptr; }
    bool IsSameList(const RecordList& other) const { return _items == other._items; }
    RecordList Copy() const { return RecordList(List()); }

    std::size_t size() const { return List().size(); }
    bool empty() const { return List().empty(); }
    iterator begin() { return List().begin(); }
    iterator end() { return List().end(); }
    const_iterator begin() const { return List().begin(); }
    const_iterator end() const { return List().end(); }
    value_type& operator[](std::size_t index) { return List()[index]; }
    const value_type& operator[](std::size_t index) const { return List()[index]; }
    value_type& at(std::size_t index) { return List().at(index); }
    const value_type& at(std::size_t index) const { return List().at(index); }

    void push_back(value_type item) { List().push_back(std::move(item)); }
    iterator insert(const_iterator position, value_type item) { return List().insert(position, std::move(item)); }
    iterator erase(const_iterator position) { return List().erase(position); }
    iterator erase(const_iterator first, const_iterator last) { return List().erase(first, last); }
    value_type& front() { return List().front(); }
    value_type& back() { return List().back(); }
    void clear() { List().clear(); }
    // Removes this same record object (not an equal one); whether it was there.
    bool Remove(const value_type& item) {
        auto& list = List();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == item) {
                list.erase(it);
                return true;
            }
        return false;
    }

    Items& List() {
        if (!_items) throw std::logic_error("the record list has not been set");
        return *_items;
    }
    const Items& List() const {
        if (!_items) throw std::logic_error("the record list has not been set");
        return *_items;
    }

private:
    explicit RecordList(std::nullptr_t) {}
    std::shared_ptr<Items> _items;
};

} // namespace App::DAO
