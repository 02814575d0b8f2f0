#pragma once
#include <optional>

#include "core/IAchievementObserver.h"
#include "core/TaskTypes.h"
#include "progression/TaskAndAchievementsUtility.h"

namespace App::Achievements {

struct TakeCardSignal;
struct BattleEndSignal;
struct ChestOpenedSignal;
class TaskInformation;

// Makes the task records on the first start, renews the three daily tasks once a whole day has
// passed since they were made (checked at set-up and before each counted event, so a game left
// open renews them too, and whenever UpdateDailyTasks is heard), and, once the main
// tutorial is complete, counts cards gained, battles, chests opened and chests won towards them.
// Each counted event fires AchieveSignal first. A task advances by one step per event while it is
// not completed and completes when its progress reaches its target exactly.
class AchievementsObserver final : public IAchievementObserver {
public:
    // Subscribes for the rest of the process. A second call is a std::logic_error.
    void Setup(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
               const TaskSetup& taskSetup, Analytics::IAnalytics& analytics) override;

    // Removes the daily records, draws three new ones, writes the tasks, clears the day's streak
    // prize claim and stores the time. The achievements stay as they are.
    void ResetDailyTasks();
    // Renews the daily tasks when a whole day has passed since they were made, or when that time
    // cannot be read (with a warning), and then fires UpdateDailyTaskListSignal; true when it did.
    // A time in the future (the device clock was set back) renews nothing.
    bool RenewIfDue();

private:
    void CreateTasks();
    void CreateDailyTasks();
    void CreateEternalTasks();
    void Append(const TaskInformation& row, bool eternal);

    // Renews the daily tasks when due, then tells whether the main tutorial is complete; if so,
    // AchieveSignal is fired.
    bool Counting();
    // One step of the kind's task when it exists and is not completed; the tasks are written.
    void Advance(TaskType type);
    void OnTakeCard(const TakeCardSignal& signal);
    void OnBattleEnd(const BattleEndSignal& signal);
    void OnChestOpened(const ChestOpenedSignal& signal);
    void OnChestTaken();
    bool IsOwnedKind(const TakeCardSignal& signal);

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    const TaskSetup* _taskSetup = nullptr;
    Analytics::IAnalytics* _analytics = nullptr;
    std::optional<TaskAndAchievementsUtility> _utility;
};

} // namespace App::Achievements
