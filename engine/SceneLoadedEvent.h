#pragma once
#include <functional>
#include <map>
#include <memory>

#include "engine/Engine.h"

namespace engine {

// Scene-loaded notifications for listeners that stop listening again, such as components that
// listen while they are enabled (SceneManager's own listeners stay for the engine's life):
//
//     _sceneLoaded = SceneLoadedEvent::Subscribe([this](Scene&) { OnSceneLoaded(); });
//     ...
//     _sceneLoaded.Reset(); // or let the subscription go with its owner
//
// Listeners run after a scene is built, in the order they subscribed; one subscribed while they run
// waits for the next load, one unsubscribed while they run is not called.
class SceneLoadedEvent final : public IEngineModule {
public:
    static constexpr int ORDER = 0;
    using Listener = std::function<void(Scene&)>;

    // Listens until reset, moved from or destroyed; harmless after the engine has gone.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription() { Reset(); }

        bool IsActive() const;
        void Reset();

    private:
        friend class SceneLoadedEvent;
        struct Listeners;
        Subscription(std::weak_ptr<Listeners> listeners, int id) : _listeners(std::move(listeners)), _id(id) {}
        std::weak_ptr<Listeners> _listeners;
        int _id = 0;
    };

    explicit SceneLoadedEvent(Engine& engine);
    static Subscription Subscribe(Listener listener);

private:
    std::shared_ptr<Subscription::Listeners> _listeners;
};

} // namespace engine
