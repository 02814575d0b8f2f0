#pragma once
#include <algorithm>
#include <deque>
#include <stdexcept>

namespace CodeBase::Infrastructure {

// Items kept in ascending order (`a < b`); among equal items the one enqueued last comes first.
// Enumerates in queue order. Main thread only.
template <class T>
class PriorityQueue {
public:
    using const_iterator = typename std::deque<T>::const_iterator;

    int Count() const { return static_cast<int>(_objects.size()); }

    void Enqueue(T item) {
        // Before the first element that is not smaller: ahead of its equals.
        auto at = std::lower_bound(_objects.begin(), _objects.end(), item);
        _objects.insert(at, std::move(item));
    }

    // The first item; an empty queue throws std::logic_error "Queue is empty.".
    const T& Peek() const {
        if (_objects.empty()) throw std::logic_error("Queue is empty.");
        return _objects.front();
    }

    T Dequeue() {
        Peek();
        T first = std::move(_objects.front());
        _objects.pop_front();
        return first;
    }

    // Removes the first item equal (`==`) to `item`; false when there is none.
    bool Remove(const T& item) {
        auto found = std::find(_objects.begin(), _objects.end(), item);
        if (found == _objects.end()) return false;
        _objects.erase(found);
        return true;
    }

    const_iterator begin() const { return _objects.begin(); }
    const_iterator end() const { return _objects.end(); }

private:
    std::deque<T> _objects;
};

} // namespace CodeBase::Infrastructure
