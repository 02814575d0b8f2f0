/*
 * Keeps, for each declared signal type, a list of shared subscriber records, and calls their
 * handlers in order when a signal is fired. The templates in the header reduce types to type_info
 * and handlers to one erased form before calling in here. Unsubscribing marks a record inactive as
 * well as removing it, while records of destroyed owners are swept out by the next Add or Deliver
 * for that signal.
 */
#include "engine/container/SignalBus.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/container/TypeName.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1}; // unique in the process, so a subscription of another bus matches none here
}

SignalBus::SignalBus() : _thread(std::this_thread::get_id()) {}

void SignalBus::CheckThread() const {
    if (std::this_thread::get_id() != _thread)
        throw std::logic_error("The signal bus is used from a thread other than the main thread");
}

void SignalBus::Declare(const std::type_info& type) {
    CheckThread();
    if (!_signals.try_emplace(type).second) throw std::logic_error("Signal '" + TypeName(type) + "' is declared twice");
}

bool SignalBus::Has(const std::type_info& type) const { return _signals.count(type) > 0; }

SignalBus::Subscribers& SignalBus::Declared(const std::type_info& type) {
    CheckThread();
    auto it = _signals.find(type);
    if (it == _signals.end()) throw std::logic_error("Signal '" + TypeName(type) + "' is not declared");
    return it->second;
}

uint64_t SignalBus::Add(const std::type_info& type, const Object* owner, Handler handler) {
    Subscribers& subscribers = Declared(type);
    // An object that no shared_ptr holds has an expired weak_from_this, so it is refused before
    // anything is stored; a null owner skips the check.
    if (owner && owner->weak_from_this().expired())
        throw std::invalid_argument("A subscriber to '" + TypeName(type) + "' is owned by '" + owner->Name() +
                                    "', which the engine does not hold");
    std::erase_if(subscribers, [](const auto& s) { return !s->Live(); });
    uint64_t id = g_nextId++;
    // The owned flag is kept apart from the owner because a missing owner and a destroyed one both
    // read as empty; Live treats only the second as dead.
    subscribers.push_back(
        std::make_shared<Subscriber>(Subscriber{id, owner != nullptr, Ref<const Object>(owner), std::move(handler)}));
    return id;
}

void SignalBus::Unsubscribe(const SignalSubscription& subscription) {
    CheckThread();
    if (!subscription.signal) return;
    auto it = _signals.find(*subscription.signal);
    if (it == _signals.end()) return;
    std::erase_if(it->second, [&](const auto& s) {
        if (s->id != subscription.id) return false;
        // A running Deliver may still hold this record in its snapshot; the cleared flag makes it
        // skip the handler.
        s->active = false;
        return true;
    });
}

void SignalBus::RemoveOwned(const std::type_info& type, const Object& owner) {
    CheckThread();
    auto it = _signals.find(type);
    if (it == _signals.end()) return;
    std::erase_if(it->second, [&](const auto& s) {
        if (!s->owned || s->owner.Get() != &owner) return false;
        s->active = false;
        return true;
    });
}

size_t SignalBus::LiveSubscriberCount() const {
    size_t count = 0;
    for (const auto& [type, subscribers] : _signals)
        for (const auto& subscriber : subscribers) count += subscriber->Live() ? 1 : 0;
    return count;
}

void SignalBus::Deliver(const std::type_info& type, const void* signal) {
    Subscribers& subscribers = Declared(type);
    std::erase_if(subscribers, [](const auto& s) { return !s->Live(); });
    // Copying the shared pointers keeps each record alive and the loop valid while handlers add to
    // or erase from the real list.
    const Subscribers snapshot = subscribers;
    for (const auto& subscriber : snapshot)
        if (subscriber->Live()) subscriber->handler(signal);
}

} // namespace engine
