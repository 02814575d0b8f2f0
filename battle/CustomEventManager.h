#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace App::Battle {

// Battle-wide events without arguments. CompleteFightState is raised by the battle's fighting state;
// the scene flow removes all of its listeners on every scene change, so no handler of a battle
// outlives its scene.
class CustomEventManager {
public:
    class Event {
    public:
        using Listener = std::function<void()>;

        // The id takes the listener back out.
        uint64_t AddListener(Listener listener);
        // A listener that lives as long as its owner: once the owner is destroyed it is skipped and dropped.
        uint64_t AddListener(const engine::Object& owner, Listener listener);
        void RemoveListener(uint64_t id);
        void RemoveAllListeners();
        // Calls the listeners present when it starts, in the order added; one removed meanwhile is
        // skipped, one added meanwhile is first called by the next Invoke.
        void Invoke();
        size_t ListenerCount() const { return _listeners.size(); }

    private:
        struct Entry {
            uint64_t id;
            std::shared_ptr<Listener> listener;
            bool owned = false;
            engine::Ref<const engine::Object> owner;
            bool Live() const { return !owned || owner; }
        };
        std::vector<Entry> _listeners;
        uint64_t _nextId = 1;
    };

    static Event CompleteFightState;
    // A fight starts: the mounted weapons run their pre-start action.
    static Event PreparingWeaponEvent;
    // A round ended and the battle goes on: the mounted weapons reset.
    static Event ResettingWeaponEvent;
    // Heard by the anti-freeze items; nothing in the game fires it.
    static Event AntiFreezeState;
};

} // namespace App::Battle
