/*
 * Lets scene-loaded listeners come and go, although SceneManager is given just one permanent
 * listener, which forwards to a shared table. The module owns the table and subscriptions refer to
 * it weakly by id, so either side may go first.
 */
#include "engine/SceneLoadedEvent.h"

#include <stdexcept>
#include <vector>

namespace engine {

struct SceneLoadedEvent::Subscription::Listeners {
    std::map<int, Listener> entries; // by subscription id, which grows: subscription order
    int lastId = 0;

    void Notify(Scene& scene) {
        std::vector<int> ids;
        for (const auto& [id, listener] : entries) ids.push_back(id);
        // Works from a snapshot of ids: with 1, 2 and 3 listed, if 1 removes 2 and adds 4, then 1
        // and 3 run and 4 waits.
        for (int id : ids) {
            auto entry = entries.find(id);
            if (entry == entries.end()) continue;
            Listener listener = entry->second; // a listener may unsubscribe itself
            listener(scene);
        }
    }
};

SceneLoadedEvent::Subscription::Subscription(Subscription&& other) noexcept
    : _listeners(std::move(other._listeners)), _id(other._id) {
    other._id = 0;
}

SceneLoadedEvent::Subscription& SceneLoadedEvent::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Drops the listener held so far, which would otherwise stay in the table with no
        // subscription to remove it.
        Reset();
        _listeners = std::move(other._listeners);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

bool SceneLoadedEvent::Subscription::IsActive() const {
    auto listeners = _listeners.lock();
    return listeners && listeners->entries.count(_id) > 0;
}

void SceneLoadedEvent::Subscription::Reset() {
    if (auto listeners = _listeners.lock()) listeners->entries.erase(_id);
    _listeners.reset();
    _id = 0;
}

SceneLoadedEvent::SceneLoadedEvent(Engine& engine) : _listeners(std::make_shared<Subscription::Listeners>()) {
    // The weak pointer makes this listener do nothing once the module is gone.
    engine.Scenes().AddLoadedListener([listeners = std::weak_ptr(_listeners)](Scene& scene) {
        if (auto alive = listeners.lock()) alive->Notify(scene);
    });
}

SceneLoadedEvent::Subscription SceneLoadedEvent::Subscribe(Listener listener) {
    if (!listener) throw std::invalid_argument("SceneLoadedEvent::Subscribe: no listener");
    auto& listeners = Engine::Current().Module<SceneLoadedEvent>()._listeners;
    // Ids start at 1, so the 0 of an empty subscription matches no entry.
    const int id = ++listeners->lastId;
    listeners->entries.emplace(id, std::move(listener));
    return Subscription(listeners, id);
}

} // namespace engine
