/*
 * Runs the renewal cycle of the daily tasks: count down, announce the renewal, start the next
 * countdown, then announce the new list. The finish handler merely raises a flag, and Update acts
 * on it.
 */
#include "progression/tasks/DailyTaskUpdater.h"

#include "core/Signals.h"
#include "engine/container/SignalBus.h"
#include "engine/text/DateTime.h"
#include "ui/timers/CountdownTimer.h"

namespace App::Achievements {

void DailyTaskUpdater::Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _signalBus = &signalBus;
}

void DailyTaskUpdater::Start() {
    _utility.emplace(*_dataService);
    if (!StartCountdown()) FinishTimer();
}

void DailyTaskUpdater::Update() {
    if (!_finished) return;
    // The flag is lowered first, so a finish raised by the countdown that FinishTimer starts is
    // not lost.
    _finished = false;
    FinishTimer();
}

void DailyTaskUpdater::FinishTimer() {
    _signalBus->Fire<Signals::UpdateDailyTasks>();
    UpdateTimer();
}

void DailyTaskUpdater::UpdateTimer() {
    _countdownTimer->StopCountdown();
    // The old listener goes before StartCountdown adds a new one; otherwise each renewal would
    // leave another handler on the timer.
    _countdownTimer->OnCountdownFinish().RemoveListener(_finishHandle);
    // Without a renewal just stored (nothing heard UpdateDailyTasks) the countdown stays off rather
    // than running out on every frame.
    StartCountdown();
    _signalBus->Fire<Signals::UpdateDailyTaskListSignal>();
}

bool DailyTaskUpdater::StartCountdown() {
    // Zero or less means the renewal is already due, and no listener is added in that case.
    const int64_t duration = _utility->TicksUntilRenewal();
    if (duration <= 0) {
        _countdownTimer->ResetText();
        return false;
    }
    _countdownTimer->StartCountdown(engine::DateTime::UtcNow().Ticks(), duration, false);
    _finishHandle = _countdownTimer->OnCountdownFinish().AddListener([this] { _finished = true; });
    return true;
}

} // namespace App::Achievements
