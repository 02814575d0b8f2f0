/*
 * Turns the stored counts of collected tasks and completed sets into the look of the checkpoints.
 * Enabling the component subscribes it and then fires the same signal it listens to, so the first
 * drawing and later updates share UpdateDailyTaskProgress.
 */
#include "progression/tasks/DailyTaskProgress.h"

#include <algorithm>

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/container/SignalBus.h"
#include "progression/TaskAndAchievementsUtility.h"
#include "progression/TaskSetup.h"
#include "progression/tasks/DailyTaskCheckPoint.h"

namespace App::Achievements {

void DailyTaskProgress::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                                  const DailyTaskPrizeSetup& dailyTaskPrizeSetup) {
    _signalBus = &signalBus;
    _dataService = &dataService;
    _dailyTaskPrizeSetup = &dailyTaskPrizeSetup;
}

void DailyTaskProgress::OnEnable() {
    if (!_signalBus) return;
    _signalBus->Subscribe<Signals::DailyTasksCompleteSignal>(
        *this, [this](const Signals::DailyTasksCompleteSignal& signal) { UpdateDailyTaskProgress(signal); });
    const TaskAndAchievementsUtility utility(*_dataService);
    // The subscription above has to exist already, because this signal is what draws the bar on
    // enabling.
    _signalBus->Fire(Signals::DailyTasksCompleteSignal{utility.DailyTasksCompleted(), utility.DailyTasksClaimed()});
}

void DailyTaskProgress::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::DailyTasksCompleteSignal>(*this);
}

void DailyTaskProgress::UpdateDailyTaskProgress(const Signals::DailyTasksCompleteSignal& signal) {
    const int64_t days = signal.CompletedDays;
    // The cap keeps the index inside the vector. With 7 days and 5 checkpoints, the last-day test
    // below matches none of them, so all five bars are full.
    const int64_t shown = std::min<int64_t>(days, static_cast<int64_t>(dailyTaskCheckpoints.size()));
    for (int64_t i = 0; i < shown; ++i) {
        int bar = TaskAndAchievementsUtility::TASKS_IN_SET;
        // With 3 days and 2 tasks collected the bars get 3, 3 and 2. With 3 tasks collected they
        // get 3, 3 and 0, as those tasks belong to the set just completed and not to the next one.
        if (i == days - 1)
            bar = signal.TaskCompleted == TaskAndAchievementsUtility::TASKS_IN_SET
                      ? 0
                      : static_cast<int>(signal.TaskCompleted);
        dailyTaskCheckpoints[static_cast<size_t>(i)]->Setup(true, bar, *_dataService,
                                                            _dailyTaskPrizeSetup->PrizeOfSet(i), days);
    }
}

} // namespace App::Achievements
