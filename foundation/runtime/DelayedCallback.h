#pragma once
#include <cstdint>
#include <limits>

#include "engine/Component.h"
#include "foundation/runtime/IDelayedCallbackManager.h"
#include "foundation/runtime/PriorityQueue.h"

namespace CodeBase::Infrastructure {

// Runs delayed actions by the UTC clock (ticks of 100 ns), so delays run on while the game is paused
// and ignore the time scale. An entry runs at the first check after its due time has passed
// (strictly); entries due at the same time run newest first. The check comes in each fixed step
// and, because fixed steps follow game time and stop while it stands still, in each frame too.
// An action that throws is logged and the entries after it still run in due order.
// Main thread only.
class DelayedCallback : public engine::Component, public IDelayedCallbackManager {
public:
    // A queued action and the UTC time at which it is due; ordered by that time.
    struct InvokableFunction {
        Infrastructure::Action Action;
        int64_t InvokeTime = 0;

        bool operator<(const InvokableFunction& other) const { return InvokeTime < other.InvokeTime; }
        bool operator==(const InvokableFunction& other) const = default;
        bool operator==(const Infrastructure::Action& action) const { return Action == action; }
    };

    static constexpr int64_t NOTHING_DUE = std::numeric_limits<int64_t>::max();

    void Invoke(float delay, Action action) override;
    bool Contains(const Action& action) const override;
    bool Remove(const Action& action) override;

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    void RunDue();

    PriorityQueue<InvokableFunction> _callbacksQueue;
    int64_t _nextCallbackTime = NOTHING_DUE; // the earliest due time known
};

} // namespace CodeBase::Infrastructure
