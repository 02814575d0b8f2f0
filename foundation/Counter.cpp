/*
 * Keeps a text label in step with one stored counter. A click on the add button only appends
 * money; the append fires ChangeMoneySignal, and the signal makes Refresh read the value again
 * through CounterUtility, so the button never touches the label. Construct has to run before
 * Start, which uses both pointers unchecked.
 */
#include "foundation/Counter.h"

#include <string>

#include "core/Signals.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"

namespace CodeBase::Infrastructure {
namespace {
constexpr float ADD_AMOUNT = 5;

// The float's fraction dropped, as the shown integer.
long long Whole(float value) { return static_cast<long long>(value); }
} // namespace

void Counter::Construct(CounterUtility& counterUtility, engine::SignalBus& signalBus) {
    _utility = &counterUtility;
    _signalBus = &signalBus;
}

void Counter::Start() {
    _signalBus->Subscribe<App::Signals::ChangeMoneySignal>(*this, [this] { Refresh(); });
    Refresh();
    // BATTLES_WIN and BATTLES_LOOSE leave before a click listener is added; their labels are
    // already subscribed and drawn by now.
    if (_counterType == CounterType::BATTLES_WIN || _counterType == CounterType::BATTLES_LOOSE) return;
    if (auto* button = addMoney.Get())
        button->OnClick().AddListener([this] { _utility->AppendMoney(_counterType, ADD_AMOUNT); });
}

void Counter::OnDisable() {
    // The bus is still null if the component is disabled before Construct.
    if (_signalBus) _signalBus->Unsubscribe<App::Signals::ChangeMoneySignal>(*this);
}

void Counter::Refresh() {
    long long shown = _counterType == CounterType::BATTLES_WIN
                          ? Whole(_utility->GetMoney(CounterType::BATTLES_WIN)) +
                                Whole(_utility->GetMoney(CounterType::BOSS_BATTLES_WIN))
                          : Whole(_utility->GetMoney(_counterType));
    if (auto* label = counter.Get()) label->SetText(std::to_string(shown));
}

} // namespace CodeBase::Infrastructure
