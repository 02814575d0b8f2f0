#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"

namespace App::Battle {

// An event of the battle flow (the states' Complete, the shared battle events): listeners called in
// the order added. A listener added with an owner lives as long as its owner: once the owner is
// destroyed it is skipped and dropped.
template <class... Args>
class BattleEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The id takes the listener back out. With an owner the listener lives as long as it.
    uint64_t AddListener(Listener listener, const engine::Object* owner = nullptr);
    void RemoveListener(uint64_t id);
    void RemoveAllListeners() { _listeners.clear(); }
    // Calls the listeners present when it starts, in the order added; one removed meanwhile, or
    // whose owner is gone, is skipped; one added meanwhile is first called by the next Invoke.
    // Listeners whose owner is gone are dropped.
    void Invoke(Args... args);
    size_t ListenerCount() const { return _listeners.size(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Listener> listener;
        std::optional<engine::Ref<const engine::Object>> owner;
        bool Live() const { return !owner || static_cast<bool>(*owner); }
    };
    bool Present(uint64_t id) const {
        return std::any_of(_listeners.begin(), _listeners.end(), [id](const Entry& e) { return e.id == id; });
    }
    std::vector<Entry> _listeners;
    uint64_t _nextId = 1;
};

// ---- templates ----

template <class... Args>
uint64_t BattleEvent<Args...>::AddListener(Listener listener, const engine::Object* owner) {
    const uint64_t id = _nextId++;
    std::optional<engine::Ref<const engine::Object>> held;
    if (owner) held = engine::Ref<const engine::Object>(owner);
    _listeners.push_back({id, std::make_shared<Listener>(std::move(listener)), std::move(held)});
    return id;
}

template <class... Args>
void BattleEvent<Args...>::RemoveListener(uint64_t id) {
    std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
}

template <class... Args>
void BattleEvent<Args...>::Invoke(Args... args) {
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.Live(); });
    const std::vector<Entry> snapshot = _listeners;
    for (const auto& entry : snapshot)
        if (entry.Live() && Present(entry.id)) (*entry.listener)(args...);
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.Live(); });
}

} // namespace App::Battle
