#pragma once
#include <algorithm>
#include <climits>
#include <deque>
#include <stdexcept>
#include <type_traits>

#include "ui/pools/IPoolable.h"

namespace Library::Pools {

// A pool of reusable objects: Obtain hands out the free object given back first (first in, first
// out), else a new one from NewObject; Free gives one back. At most Max free objects are kept: one
// given back beyond that stays with the caller. An object implementing IPoolable is reset whenever
// it is given back, kept or not. Not guarded: one thread only.
template <class T>
class Pool {
public:
    static constexpr int DEFAULT_CAPACITY = 16;
    static constexpr int UNLIMITED = INT_MAX;

    Pool() : Pool(DEFAULT_CAPACITY, UNLIMITED) {}
    explicit Pool(int initialCapacity) : Pool(initialCapacity, UNLIMITED) {}
    // A negative capacity or maximum throws std::invalid_argument.
    Pool(int initialCapacity, int max) : _max(max) {
        if (initialCapacity < 0 || max < 0)
            throw std::invalid_argument("Pool: capacity and maximum cannot be negative");
    }
    virtual ~Pool() = default;

    int Max() const { return _max; }
    // The most free objects ever held at once.
    int Peak() const { return _peak; }
    int GetFree() const { return static_cast<int>(_freeObjects.size()); }

    T Obtain() {
        if (_freeObjects.empty()) return NewObject();
        T object = std::move(_freeObjects.front());
        _freeObjects.pop_front();
        return object;
    }

    // A null object throws std::invalid_argument("object cannot be null.") and changes nothing.
    void Free(T object) {
        if constexpr (std::is_pointer_v<T>)
            if (!object) throw std::invalid_argument("object cannot be null.");
        IPoolable* poolable = AsPoolable(object);
        if (GetFree() < _max) {
            _freeObjects.push_back(object);
            _peak = std::max(_peak, GetFree());
        }
        if (poolable) poolable->Reset();
    }

    // Hands every free object to Destroy, then forgets them.
    void Clear() {
        for (auto& object : _freeObjects) Destroy(object);
        _freeObjects.clear();
    }

protected:
    virtual T NewObject() = 0;
    virtual void Destroy(T&) {}

private:
    static IPoolable* AsPoolable(T& object) {
        if constexpr (std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_pointer_t<T>>)
            return dynamic_cast<IPoolable*>(object);
        else if constexpr (std::is_base_of_v<IPoolable, T>) return &object;
        else return nullptr;
    }

    std::deque<T> _freeObjects;
    int _max;
    int _peak = 0;
};

} // namespace Library::Pools
