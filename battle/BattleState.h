#pragma once
#include <cstdint>
#include <functional>

#include "battle/BattleEvent.h"
#include "foundation/states/IState.h"

namespace App::Battle {

class BattleStateMachine;
class IBattleViewController;

// A state of the battle's round cycle: it raises Complete when it is done, and the machine then
// has the controller enter the next one.
class IBattleState : public CodeBase::Infrastructure::States::IState {
public:
    virtual uint64_t SubscribeComplete(std::function<void()> handler) = 0;
    virtual void UnsubscribeComplete(uint64_t subscription) = 0;
};

class BattleState : public IBattleState {
public:
    BattleState(BattleStateMachine& machine, IBattleViewController& view)
        : battleStateMachine(machine), battleViewController(view) {}

    uint64_t SubscribeComplete(std::function<void()> handler) override {
        return Complete.AddListener(std::move(handler));
    }
    void UnsubscribeComplete(uint64_t subscription) override { Complete.RemoveListener(subscription); }
    void Exit() override {}
    void Enter() override {}

protected:
    // Logs "<state> - OnComplete", then raises Complete.
    virtual void OnComplete();

    BattleStateMachine& battleStateMachine;
    IBattleViewController& battleViewController;

private:
    BattleEvent<> Complete;
};

} // namespace App::Battle
