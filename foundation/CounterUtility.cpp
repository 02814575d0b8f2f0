/*
 * Reads and changes counters that live in two places: POINTS as a key-value entry, the others as
 * fields of the player row. Both append methods store POINTS themselves and then go through
 * Append, which updates and saves the row where the type has a field there and fires
 * ChangeMoneySignal in either case. The chest cycle is separate state, one number under its own
 * key that the chest methods read and advance.
 */
#include "foundation/CounterUtility.h"

#include <stdexcept>
#include <string>

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/container/SignalBus.h"

namespace CodeBase::Infrastructure {
namespace {

// The float's fraction dropped into a 64-bit integer; values beyond the range saturate.
int64_t Truncate(float value) {
    // NaN is the only value unequal to itself, and casting it to an integer would be undefined.
    if (value != value) return 0;
    // As a float this bound is exactly 2^63, one past INT64_MAX, so the comparison must include
    // equality.
    if (value >= 9.2233720368547758e18f) return INT64_MAX;
    if (value <= -9.2233720368547758e18f) return INT64_MIN;
    return static_cast<int64_t>(value);
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Two numbers overflow only when they share a sign, so the sign of b alone tells which bound
    // was passed.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

std::string KeyOf(CounterType type) { return std::string(CounterUtility::PREFIX) + engine::EnumName(type); }

} // namespace

CounterUtility::CounterUtility(IDataService& dataService, engine::SignalBus& signalBus) {
    Construct(dataService, signalBus);
}

void CounterUtility::Construct(IDataService& dataService, engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _signalBus = &signalBus;
}

IDataService& CounterUtility::Data() const {
    if (!_dataService) throw std::logic_error("CounterUtility is used before it was given its services");
    return *_dataService;
}

// A float holds whole numbers exactly only up to 2^24, so a stored 16777217 comes back as
// 16777216.
float CounterUtility::GetMoney(CounterType counterType) const {
    switch (counterType) {
    case CounterType::DEFAULT_MONEY: return static_cast<float>(Data().GetVorrelData()->DefaultMoney);
    case CounterType::PREMIUM_MONEY: return static_cast<float>(Data().GetVorrelData()->PremMoney);
    case CounterType::POINTS: return static_cast<float>(Data().GetLong(KeyOf(counterType)));
    case CounterType::BATTLES_WIN: return static_cast<float>(Data().GetVorrelData()->BattlesCountWin);
    case CounterType::BATTLES_LOOSE: return static_cast<float>(Data().GetVorrelData()->BattlesCountLoose);
    case CounterType::BOSS_BATTLES_WIN: return static_cast<float>(Data().GetVorrelData()->BossBattlesWinCount);
    default: return 0;
    }
}

void CounterUtility::AppendMoney(CounterType type, float money) {
    // POINTS truncates the sum, the row counters truncate the amount. From 10, appending -0.5
    // leaves POINTS at 9 but a row counter at 10.
    if (type == CounterType::POINTS) Data().SetLong(KeyOf(type), Truncate(GetMoney(type) + money));
    Append(type, Truncate(money));
}

void CounterUtility::AppendExactMoney(CounterType type, int64_t money) {
    if (type == CounterType::POINTS) Data().SetLong(KeyOf(type), SaturatingAdd(Data().GetLong(KeyOf(type)), money));
    Append(type, money);
}

void CounterUtility::Append(CounterType type, int64_t money) {
    auto& data = Data();
    int64_t* field = nullptr;
    switch (type) {
    case CounterType::DEFAULT_MONEY: field = &data.GetVorrelData()->DefaultMoney; break;
    case CounterType::PREMIUM_MONEY: field = &data.GetVorrelData()->PremMoney; break;
    case CounterType::BATTLES_WIN: field = &data.GetVorrelData()->BattlesCountWin; break;
    case CounterType::BATTLES_LOOSE: field = &data.GetVorrelData()->BattlesCountLoose; break;
    case CounterType::BOSS_BATTLES_WIN: field = &data.GetVorrelData()->BossBattlesWinCount; break;
    // POINTS lands here already stored, so nothing is added a second time and only the signal is
    // left to fire.
    default: break;
    }
    if (field) {
        *field = SaturatingAdd(*field, money);
        data.UpdateVorrelData();
    }
    if (_signalBus) _signalBus->Fire<App::Signals::ChangeMoneySignal>();
}

void CounterUtility::ClearExactMoney(CounterType type) { Data().SetLong(KeyOf(type), 0); }

App::Chests::ChestType CounterUtility::GetNextChest() const {
    const auto value = static_cast<int32_t>(Data().GetLong(NEXTCHEST));
    // A cycle that was never stored reads as 0 and counts as 1, the MINI chest.
    return value <= 1 ? App::Chests::ChestType::MINI : static_cast<App::Chests::ChestType>(value);
}

App::Chests::ChestType CounterUtility::GetPrevChest() const {
    return static_cast<App::Chests::ChestType>(static_cast<int32_t>(Data().GetLong(NEXTCHEST)) - 1);
}

void CounterUtility::SetNextChest() {
    const auto value = static_cast<int32_t>(Data().GetLong(NEXTCHEST));
    // An unset cycle has already offered MINI through GetNextChest, so the step goes to 2 and does
    // not offer MINI twice.
    int32_t next = value <= 1 ? 2 : value + 1;
    if (next >= 5) next = 1;
    Data().SetLong(NEXTCHEST, next);
}

void CounterUtility::ResetChest() { Data().SetLong(NEXTCHEST, 1); }

} // namespace CodeBase::Infrastructure
