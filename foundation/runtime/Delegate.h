#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace CodeBase::Infrastructure {

// A call that knows what it calls, so that it can be found and taken back later: delegates of the
// same method on the same object are equal, and a closure's delegate is equal only to its own copies.
//
//     dialog.AddHiddenHandler(Delegate<engine::GameObject&>::Of<&Garage::OnDialogHidden>(*this));
//     ...
//     dialog.RemoveHiddenHandler(Delegate<engine::GameObject&>::Of<&Garage::OnDialogHidden>(*this));
//
// A delegate on an engine object (a component) calls nothing once that object is destroyed.
template <class... Args>
class Delegate {
public:
    Delegate() = default; // empty: calls nothing

    // A closure; an empty std::function gives an empty delegate.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<void, F&, Args...>)
        Delegate(F function);

    // `METHOD` (a member taking Args) called on `target`.
    template <auto METHOD, class T>
    static Delegate Of(T& target);

    explicit operator bool() const { return _call != nullptr; }
    void operator()(Args... args) const {
        if (!_call || (_guarded && !_guard)) return;
        _call(_target, std::forward<Args>(args)...);
    }
    bool operator==(const Delegate& other) const { return _target == other._target && _call == other._call; }

private:
    using Call = void (*)(void* target, Args... args);
    using Closure = std::function<void(Args...)>;

    template <auto METHOD, class T>
    static void CallMethod(void* target, Args... args) {
        (static_cast<T*>(target)->*METHOD)(std::forward<Args>(args)...);
    }
    static void CallClosure(void* closure, Args... args) {
        (*static_cast<Closure*>(closure))(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Call _call = nullptr;
    std::shared_ptr<Closure> _closure; // keeps a closure's target alive
    bool _guarded = false;
    engine::Ref<const engine::Object> _guard; // an engine object target
};

// ---- templates ----

template <class... Args>
template <class F>
requires(!std::is_same_v<std::decay_t<F>, Delegate<Args...>> &&
         std::is_invocable_r_v<void, F&, Args...>) Delegate<Args...>::Delegate(F function) {
    auto closure = std::make_shared<Closure>(std::move(function));
    if (!*closure) return;
    _closure = std::move(closure);
    _target = _closure.get();
    _call = &CallClosure;
}

template <class... Args>
template <auto METHOD, class T>
Delegate<Args...> Delegate<Args...>::Of(T& target) {
    static_assert(std::is_member_function_pointer_v<decltype(METHOD)>, "Delegate::Of takes a member function");
    Delegate delegate;
    delegate._target = const_cast<void*>(static_cast<const void*>(&target));
    delegate._call = &CallMethod<METHOD, T>;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        if (!target.weak_from_this().expired()) {
            delegate._guarded = true;
            delegate._guard = engine::Ref<const engine::Object>(&target);
        }
    }
    return delegate;
}

} // namespace CodeBase::Infrastructure
