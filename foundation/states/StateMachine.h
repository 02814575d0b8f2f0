#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "foundation/states/IState.h"
#include "foundation/states/TypeNames.h"

namespace CodeBase::Infrastructure::States {

// The state-machine base of the game's and the battle's machines: one instance of each state,
// stored under its runtime type; entering a state exits the active one. Every transition is logged
// with the machine's type name and the state's name.
template <class T>
class StateMachine {
public:
    virtual ~StateMachine() = default;

    template <class TState>
    void Enter() {
        LogEnter(typeid(TState));
        ChangeState<TState>()->Enter();
    }

    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        LogEnter(typeid(TState));
        ChangeState<TState>()->Enter(std::move(payload));
    }

    // By runtime type (the battle's machine enters states it reads from its rules).
    virtual void Enter(const std::type_info& type) {
        engine::Log::Info(Name() + " enter state :<color=green>  " + ShortTypeName(type) + " </color>");
        ChangeState(type)->Enter();
    }

    template <class TState>
    TState* ChangeState() {
        ExitActive();
        engine::Log::Info(Name() + " Exit state :<color=red> " + DottedTypeName(typeid(TState)) + " </color>");
        auto* state = GetState<TState>();
        activeState = state;
        return state;
    }

    virtual IState* ChangeState(const std::type_info& type) {
        ExitActive();
        engine::Log::Info(Name() + " enter state :<color=red>  " + ShortTypeName(type) + " </color>");
        activeState = GetState(type);
        return dynamic_cast<IState*>(activeState);
    }

    // The state stored under TState, or null when the stored object is not a TState.
    template <class TState>
    TState* GetState() {
        return dynamic_cast<TState*>(GetState(typeid(TState)));
    }

    // A type the machine does not hold is a programming error: std::out_of_range.
    T* GetState(const std::type_info& type) {
        for (auto& entry : states)
            if (*entry.type == type) return entry.state.get();
        throw std::out_of_range("The given key '" + DottedTypeName(type) + "' was not present in the dictionary.");
    }

    T* ActiveState() const { return activeState; }

protected:
    struct Entry {
        const std::type_info* type;
        std::unique_ptr<T> state;
    };

    // The machine's own type name, as the log shows it ("GameStateMachine").
    std::string Name() const { return ShortTypeName(typeid(*this)); }

    template <class TState>
    TState& AddState(std::unique_ptr<TState> state) {
        auto& ref = *state;
        states.push_back({&typeid(TState), std::move(state)});
        return ref;
    }

    std::vector<Entry> states;
    T* activeState = nullptr;

private:
    void ExitActive() {
        if (activeState) activeState->Exit();
    }
    void LogEnter(const std::type_info& type) {
        engine::Log::Info(Name() + " enter state : <color=green> " + DottedTypeName(type) + " </color>");
    }
};

} // namespace CodeBase::Infrastructure::States
