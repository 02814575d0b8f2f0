#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/container/Injectable.h"

#include "core/IDataService.h"
#include "engine/container/SignalBus.h"
#include "progression/TaskSetup.h"

namespace App::Signals {
struct DailyTasksCompleteSignal;
}

namespace App::Achievements {

class DailyTaskCheckPoint;

// The streak bar of the tasks screen's daily tab: checkpoint i stands for the (i+1)-th completed
// daily set of the streak. With T of the day's tasks collected and D sets completed, checkpoints 0
// to D-1 are completed, each with its prize entry, their bars full but the last one's, which shows
// T out of three (empty when T is 3); the others keep their editor look. A streak longer than the
// bar (sets completed while the final prize waits) shows the whole bar completed.
class DailyTaskProgress : public engine::Component, public engine::Injectable<DailyTaskProgress> {
public:
    // Editor field, in the bar's order.
    std::vector<DailyTaskCheckPoint*> dailyTaskCheckpoints;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                   const DailyTaskPrizeSetup& dailyTaskPrizeSetup);

    void UpdateDailyTaskProgress(const Signals::DailyTasksCompleteSignal& signal);

protected:
    // Listens to DailyTasksCompleteSignal while enabled, and sets itself up from the stored counts
    // each time it is enabled (the daily tab shown again).
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    const DailyTaskPrizeSetup* _dailyTaskPrizeSetup = nullptr;
};

} // namespace App::Achievements
