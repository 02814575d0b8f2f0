#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// The listeners of a UI event (a click, a changed value). AddListener returns a handle for
// RemoveListener. A listener added while the event runs waits for the next time; one removed
// while it runs is not called.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        _listeners.push_back({++_lastHandle, std::move(listener)});
        return _lastHandle;
    }
    void RemoveListener(int handle) {
        std::erase_if(_listeners, [&](const Entry& e) { return e.handle == handle; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

    void Invoke(Args... args) {
        const auto snapshot = _listeners;
        for (const auto& entry : snapshot)
            if (IsListed(entry.handle)) entry.listener(args...);
    }

private:
    struct Entry {
        int handle;
        Listener listener;
    };
    bool IsListed(int handle) const {
        return std::any_of(_listeners.begin(), _listeners.end(), [&](const Entry& e) { return e.handle == handle; });
    }

    std::vector<Entry> _listeners;
    int _lastHandle = 0;
};

} // namespace engine
