#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "progression/TaskAndAchievementsUtility.h"

#include "core/IDataService.h"
#include "engine/container/SignalBus.h"

namespace Library::Timers {
class CountdownTimer;
}

namespace App::Achievements {

// The countdown to the next renewal of the daily tasks, 24 hours after they were made. When it
// runs out it fires UpdateDailyTasks (the task observer renews them and stores the new time),
// starts again for 24 hours and fires UpdateDailyTaskListSignal (the tasks screen rebuilds). Tasks
// whose day has already passed when it starts, or whose time cannot be read, are renewed at once.
class DailyTaskUpdater : public engine::Component, public engine::Injectable<DailyTaskUpdater> {
public:
    // Editor field.
    Library::Timers::CountdownTimer* _countdownTimer = nullptr;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus);

    void UpdateTimer();
    void FinishTimer();

protected:
    void Start() override;
    // A countdown that ran out is renewed here, on the frame after: the countdown ends its own
    // finishing after its handlers ran, which would stop a countdown started again from one.
    void Update() override;

private:
    // Counts down to 24 hours after the stored time; false, showing nothing, when that has passed.
    bool StartCountdown();

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    std::optional<TaskAndAchievementsUtility> _utility;
    int _finishHandle = 0;
    bool _finished = false;
};

} // namespace App::Achievements
