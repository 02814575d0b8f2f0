#pragma once
#include <cstdint>

#include "core/ChestTypes.h"
#include "core/CounterType.h"

namespace engine {
class SignalBus;
}

namespace CodeBase::Infrastructure {

class IDataService;

// The one place that reads and changes the money and battle counters, and the cycle of chest kinds
// the battle results hand out. POINTS lives under "CounterUtility_POINTS"; the others in the player
// row. Every append fires ChangeMoneySignal, whatever the type.
class CounterUtility {
public:
    static constexpr const char* PREFIX = "CounterUtility_";
    static constexpr const char* NEXTCHEST = "NextChest";

    // The container's form: filled by Construct.
    CounterUtility() = default;
    CounterUtility(IDataService& dataService, engine::SignalBus& signalBus);
    void Construct(IDataService& dataService, engine::SignalBus& signalBus);

    // The counter as a float; BATTLES_WIN without the boss wins; NONE (and any other value) 0.
    float GetMoney(CounterType counterType) const;
    // Adds the amount (spending is negative; no floor), truncated toward zero: integers for the
    // player row's counters, the float sum for POINTS. Fires ChangeMoneySignal.
    void AppendMoney(CounterType type, float money);
    // The same with a whole amount that never passes through a float, so large amounts arrive
    // exact; the sum saturates at the 64-bit bounds.
    void AppendExactMoney(CounterType type, int64_t money);
    // Stores 0 under the counter's key; no signal.
    void ClearExactMoney(CounterType type);

    App::Chests::ChestType GetNextChest() const;
    // Stored value minus 1, uncorrected (NONE after a reset, -1 when never stored).
    App::Chests::ChestType GetPrevChest() const;
    // 1, 2, 3, 4, 1, ...; an unset cycle goes straight to 2.
    void SetNextChest();
    void ResetChest();

private:
    IDataService& Data() const;
    // Adds to a player-row counter (POINTS is stored by the callers) and fires the signal.
    void Append(CounterType type, int64_t money);

    IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace CodeBase::Infrastructure
