#include "battle/CustomEventManager.h"

#include <algorithm>

namespace App::Battle {

CustomEventManager::Event CustomEventManager::CompleteFightState;
CustomEventManager::Event CustomEventManager::PreparingWeaponEvent;
CustomEventManager::Event CustomEventManager::ResettingWeaponEvent;
CustomEventManager::Event CustomEventManager::AntiFreezeState;

uint64_t CustomEventManager::Event::AddListener(Listener listener) {
    const uint64_t id = _nextId++;
    _listeners.push_back({id, std::make_shared<Listener>(std::move(listener)), false, {}});
    return id;
}

uint64_t CustomEventManager::Event::AddListener(const engine::Object& owner, Listener listener) {
    const uint64_t id = _nextId++;
    _listeners.push_back({id, std::make_shared<Listener>(std::move(listener)), true, engine::Ref<const engine::Object>(&owner)});
    return id;
}

void CustomEventManager::Event::RemoveListener(uint64_t id) {
    std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
}

void CustomEventManager::Event::RemoveAllListeners() {
    _listeners.clear();
}

void CustomEventManager::Event::Invoke() {
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.Live(); });
    const std::vector<Entry> snapshot = _listeners;
    for (const auto& entry : snapshot) {
        const bool present = std::any_of(_listeners.begin(), _listeners.end(),
                                         [&](const Entry& listed) { return listed.id == entry.id; });
        if (present && entry.Live()) (*entry.listener)();
    }
}

} // namespace App::Battle
