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

    explicit TaskAndAchievementsUtility(CodeBase::Infrastructure::IDataService& dataService)
        : _dataService(dataService) {}

    void SetDailyPrizeClaimed(bool claimed);
    // Stores the local date and time now as the time the daily tasks were made, written in the
    // device culture's general form.
    void InitLastTime();
    std::string GetLastTime() const;
    // The stored time read back with the device's culture; nothing when it is absent or unreadable.
    std::optional<engine::DateTime> GetLastDateTime() const;

private:
    CodeBase::Infrastructure::IDataService& _dataService;
};

} // namespace App::Achievements
