#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace CodeBase::Infrastructure {

// A call without arguments that knows what it calls, so that it can be found and taken back later:
// actions of the same method on the same object are equal, and a closure's action is equal only to
// its own copies.
//
//     curtain.SubscribeCurtainShowListener(Action::Of<&LoadLevelState::OnCurtainShowed>(*this));
//     ...
//     curtain.UnsubscribeCurtainShowListener(Action::Of<&LoadLevelState::OnCurtainShowed>(*this));
//
// An action on an engine object (a component) calls nothing once that object is destroyed.
class Action {
public:
    Action() = default; // empty: calls nothing

    // A closure; an empty std::function gives an empty action.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_r_v<void, F&>)
    Action(F function);

    // `METHOD` (a member taking no arguments) called on `target`.
    template <auto METHOD, class T>
    static Action Of(T& target);

    explicit operator bool() const { return _call != nullptr; }
    void operator()() const;
    bool operator==(const Action& other) const { return _target == other._target && _call == other._call; }

private:
    using Call = void (*)(void* target);

    template <auto METHOD, class T>
    static void CallMethod(void* target) {
        (static_cast<T*>(target)->*METHOD)();
    }
    static void CallClosure(void* closure);

    void* _target = nullptr;
    Call _call = nullptr;
    std::shared_ptr<std::function<void()>> _closure; // keeps a closure's target alive
    bool _guarded = false;
    engine::Ref<const engine::Object> _guard; // an engine object target
};

// ---- templates ----

template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Action> && std::is_invocable_r_v<void, F&>)
Action::Action(F function) {
    auto closure = std::make_shared<std::function<void()>>(std::move(function));
    if (!*closure) return;
    _closure = std::move(closure);
    _target = _closure.get();
    _call = &CallClosure;
}

template <auto METHOD, class T>
Action Action::Of(T& target) {
    static_assert(std::is_member_function_pointer_v<decltype(METHOD)>, "Action::Of takes a member function");
    Action action;
    action._target = const_cast<void*>(static_cast<const void*>(&target));
    action._call = &CallMethod<METHOD, T>;
    if constexpr (std::is_base_of_v<engine::Object, T>) {
        if (!target.weak_from_this().expired()) {
            action._guarded = true;
            action._guard = engine::Ref<const engine::Object>(&target);
        }
    }
    return action;
}

} // namespace CodeBase::Infrastructure
