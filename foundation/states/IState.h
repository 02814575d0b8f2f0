#pragma once

namespace CodeBase::Infrastructure::States {

// Called on the active state when another state is entered.
class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

// A state entered without payload.
class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

// A state entered with a payload (the scene name, for the level loader).
template <class TPayload>
class IPayloadedState : public virtual IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

} // namespace CodeBase::Infrastructure::States
