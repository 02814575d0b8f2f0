#pragma once
#include <optional>
#include <string>

#include "engine/text/DateTime.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Achievements {

// The stored values of the daily tasks, over the data service.
class TaskAndAchievementsUtility {
public:
    static constexpr const char* FIRST_TASK_INIT = "FirstTaskInit";
    static constexpr const char* DAILY_PRIZE_CLAIMED = "DailyPrizeCLaimed";
    static constexpr const char* DAILY_TASK_READY_TO_CLAIM = "DailyTaskReadyToClime";
    // Daily tasks of the current set whose prize was collected, 0 to 3.
    static constexpr const char* DAILY_TASKS_COMPLETED = "Daily_tasks_completed";
    // Completed daily sets since the streak last restarted.
    static constexpr const char* DAILY_TASKS_CLAIMED = "DailyTasksClaimed";
    static constexpr int TASKS_IN_SET = 3;

    explicit TaskAndAchievementsUtility(CodeBase::Infrastructure::IDataService& dataService)
        : _dataService(dataService) {}

    bool IsDailyPrizeClaimed() const;
    void SetDailyPrizeClaimed(bool claimed);
    bool IsDailyTaskReadyToClaim() const;
    void SetDailyTaskReadyToClaim(bool ready);
    int64_t DailyTasksCompleted() const;
    int64_t DailyTasksClaimed() const;

    // Stores the local date and time now as the time the daily tasks were made, written in the
    // device culture's general form.
    void InitLastTime();
    std::string GetLastTime() const;
    // The stored time read back in the general form of the device's culture, or of any other
    // culture the game knows (the player may have changed the device's language since it was
    // written); nothing when it is absent or unreadable in all of them. The known cultures' forms
    // never read one text as two different moments.
    std::optional<engine::DateTime> GetLastDateTime() const;
    // Whether a whole day has passed since the stored time; an unreadable time counts as due.
    bool IsRenewalDue() const;
    // Ticks of 100 ns until a whole day has passed since the stored time; 0 or less when it has
    // (an unreadable time gives 0).
    int64_t TicksUntilRenewal() const;

private:
    CodeBase::Infrastructure::IDataService& _dataService;
};

} // namespace App::Achievements
