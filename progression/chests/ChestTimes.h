#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "ui/timers/CountdownTimer.h"

namespace App::Chests {

// A chest's stored state and ready time, kept per kind and slot in the key/value store:
// "CHEST_STATE_" + kind + slot (a ChestState) and "TIMER_" + kind + slot (UTC ticks of 100 ns as
// decimal text), for example "TIMER_MINISLOT_1" and, for the daily chest, "TIMER_DAILYNONE".
class ChestTimes {
public:
    static constexpr int64_t TICKS_PER_MINUTE = 600'000'000;
    static constexpr int64_t VIDEO_CUT_TICKS = 18'000'000'000; // the chest-timer video's 30 minutes

    ChestTimes(CodeBase::Infrastructure::IDataService& dataService, ChestType type, ChestSlot slot)
        : _dataService(dataService), _type(type), _slot(slot) {}

    static std::string StateKey(ChestType type, ChestSlot slot);
    static std::string TimerKey(ChestType type, ChestSlot slot);
    static int64_t UtcNowTicks();

    // The stored state as a number: 0 when never written; any value, in range or not.
    int64_t State() const;
    void SetState(ChestState state) const;
    // The stored ready time; nothing when it is missing or not a 64-bit number.
    std::optional<int64_t> ReadyTime() const;
    void SetReadyTime(int64_t ticks) const;
    // Ready time = UTC now + the minutes.
    void SetReadyIn(int minutes) const;

    // Counts the timer (when there is one) down from now to the ready time, not animated; `onReady`
    // runs when it ends, in place of what an earlier countdown of the timer would have run.
    static void CountDownTo(Library::Timers::CountdownTimer* timer, int64_t readyTicks, std::function<void()> onReady);

private:
    CodeBase::Infrastructure::IDataService& _dataService;
    ChestType _type;
    ChestSlot _slot;
};

} // namespace App::Chests
