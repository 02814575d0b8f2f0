#pragma once
#include "core/CounterType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"

namespace engine {
class Button;
class SignalBus;
class Text;
} // namespace engine

namespace CodeBase::Infrastructure {

class CounterUtility;

// One counter on screen. It refreshes on every ChangeMoneySignal; its add button (on every counter
// but the battle counts) adds 5 of its type. BATTLES_WIN shows the wins plus the boss wins.
class Counter : public engine::Component, public engine::Injectable<Counter> {
public:
    // Set in the editor.
    engine::Ref<engine::Text> counter;
    CounterType _counterType = CounterType::NONE;
    engine::Ref<engine::Button> addMoney;

    void Construct(CounterUtility& counterUtility, engine::SignalBus& signalBus);

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();

    CounterUtility* _utility = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace CodeBase::Infrastructure
