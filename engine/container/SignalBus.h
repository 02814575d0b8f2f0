#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace engine {

// A subscription made without an owner; Unsubscribe takes it back. An empty or spent one does nothing.
struct SignalSubscription {
    const std::type_info* signal = nullptr;
    uint64_t id = 0;
};

// Signals are plain value records, declared once and then fired and heard by type.
// Firing copies the record and hands it at once, before Fire returns, to the handlers subscribed
// at that moment, in subscription order. Handlers may subscribe, unsubscribe and fire meanwhile:
// one subscribed during a delivery is first called by the next one; one unsubscribed (or whose
// owner is destroyed) during a delivery is not called any more, even by that delivery.
// A handler's exception ends the delivery and reaches the firer. A signal nobody hears is dropped.
// Firing or subscribing to an undeclared signal, or declaring one twice, throws std::logic_error.
// Main thread only: the bus refuses calls from any thread but the one that made it.
class SignalBus {
public:
    SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <class T>
    void DeclareSignal();
    template <class T>
    bool IsDeclared() const;

    // The handler takes `const T&` or nothing. With an owner (a component or object) the handler
    // is dropped once the owner is destroyed; without one the returned subscription takes it back.
    template <class T, class Handler>
    SignalSubscription Subscribe(Handler handler);
    template <class T, class Handler>
    void Subscribe(const Object& owner, Handler handler);
    void Unsubscribe(const SignalSubscription& subscription);
    // Drops the owner's handlers of T; nothing when it has none or T is not declared.
    template <class T>
    void Unsubscribe(const Object& owner);

    // The handlers that would still be called, over every signal (a destroyed owner's are not counted).
    size_t LiveSubscriberCount() const;

    template <class T>
    void Fire(T signal);
    template <class T>
    void Fire() {
        Fire(T{});
    }

private:
    using Handler = std::function<void(const void*)>;
    struct Subscriber {
        uint64_t id;
        bool owned;
        Ref<const Object> owner;
        Handler handler;
        bool active = true;
        bool Live() const { return active && (!owned || owner); }
    };
    using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

    template <class T, class H>
    static Handler Adapt(H handler);
    void CheckThread() const;
    void Declare(const std::type_info& type);
    bool Has(const std::type_info& type) const;
    Subscribers& Declared(const std::type_info& type);
    uint64_t Add(const std::type_info& type, const Object* owner, Handler handler);
    void RemoveOwned(const std::type_info& type, const Object& owner);
    void Deliver(const std::type_info& type, const void* signal);

    std::unordered_map<std::type_index, Subscribers> _signals;
    std::thread::id _thread;
};

// ---- templates ----

template <class T, class H>
SignalBus::Handler SignalBus::Adapt(H handler) {
    if constexpr (std::is_invocable_v<H&, const T&>)
        return [handler = std::move(handler)](const void* signal) mutable { handler(*static_cast<const T*>(signal)); };
    else {
        static_assert(std::is_invocable_v<H&>, "a signal handler takes `const T&` or nothing");
        return [handler = std::move(handler)](const void*) mutable { handler(); };
    }
}

template <class T>
void SignalBus::DeclareSignal() {
    Declare(typeid(T));
}

template <class T>
bool SignalBus::IsDeclared() const {
    return Has(typeid(T));
}

template <class T, class H>
SignalSubscription SignalBus::Subscribe(H handler) {
    return {&typeid(T), Add(typeid(T), nullptr, Adapt<T>(std::move(handler)))};
}

template <class T, class H>
void SignalBus::Subscribe(const Object& owner, H handler) {
    Add(typeid(T), &owner, Adapt<T>(std::move(handler)));
}

template <class T>
void SignalBus::Unsubscribe(const Object& owner) {
    RemoveOwned(typeid(T), owner);
}

template <class T>
void SignalBus::Fire(T signal) {
    static_assert(std::is_copy_constructible_v<T>, "signals are plain value records");
    Deliver(typeid(T), &signal);
}

} // namespace engine
