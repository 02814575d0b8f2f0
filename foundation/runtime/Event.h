#pragma once
#include <algorithm>
#include <vector>

#include "foundation/runtime/Delegate.h"

namespace CodeBase::Infrastructure {

// The handlers of an event, called in the order they were added. Remove takes back the last handler
// equal to the one given (nothing when there is none). Invoke calls the handlers listed when it
// starts; one removed meanwhile is not called, one added meanwhile waits for the next time.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (handler) _handlers.push_back(std::move(handler));
    }
    void Remove(const Handler& handler) {
        auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (found != _handlers.rend()) _handlers.erase(std::next(found).base());
    }
    void Clear() { _handlers.clear(); }
    bool Empty() const { return _handlers.empty(); }
    int Count() const { return static_cast<int>(_handlers.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = _handlers;
        for (const auto& handler : snapshot)
            if (std::find(_handlers.begin(), _handlers.end(), handler) != _handlers.end()) handler(args...);
    }

private:
    std::vector<Handler> _handlers;
};

} // namespace CodeBase::Infrastructure
