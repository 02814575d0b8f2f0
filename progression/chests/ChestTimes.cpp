/*
 * Reads and writes a chest's state and ready time straight through the data service, under keys
 * made from its kind and slot. The object caches neither value, so two instances for the same kind
 * and slot work on the same entries.
 */
#include "progression/chests/ChestTimes.h"

#include "engine/Enum.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberParse.h"
#include "progression/AppConstants.h"

namespace App::Chests {

std::string ChestTimes::StateKey(ChestType type, ChestSlot slot) {
    return std::string(AppConstants::CHEST_STATE) + engine::EnumName(type) + engine::EnumName(slot);
}

std::string ChestTimes::TimerKey(ChestType type, ChestSlot slot) {
    return std::string(AppConstants::TIMER) + engine::EnumName(type) + engine::EnumName(slot);
}

int64_t ChestTimes::UtcNowTicks() { return engine::DateTime::UtcNow().Ticks(); }

int64_t ChestTimes::State() const { return _dataService.GetLong(StateKey(_type, _slot)); }

void ChestTimes::SetState(ChestState state) const {
    _dataService.SetLong(StateKey(_type, _slot), static_cast<int64_t>(state));
}

std::optional<int64_t> ChestTimes::ReadyTime() const {
    return engine::TryParseInt64(_dataService.GetString(TimerKey(_type, _slot)));
}

void ChestTimes::SetReadyTime(int64_t ticks) const {
    _dataService.SetString(TimerKey(_type, _slot), std::to_string(ticks));
}

// The 64-bit constant widens the product: 30 minutes give 18'000'000'000 ticks, more than a 32-bit
// int can hold.
void ChestTimes::SetReadyIn(int minutes) const { SetReadyTime(UtcNowTicks() + minutes * TICKS_PER_MINUTE); }

void ChestTimes::CountDownTo(Library::Timers::CountdownTimer* timer, int64_t readyTicks,
                             std::function<void()> onReady) {
    if (!timer) return;
    // Read once, so that the start and the length passed below belong to the same moment.
    const int64_t now = UtcNowTicks();
    timer->ResetOnCountdownFinish();
    timer->StartCountdown(now, readyTicks - now, false);
    timer->OnCountdownFinish().AddListener(std::move(onReady));
}

} // namespace App::Chests
