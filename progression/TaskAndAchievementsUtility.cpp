#include "progression/TaskAndAchievementsUtility.h"

#include "core/IDataService.h"

namespace App::Achievements {

namespace {
constexpr const char* GENERAL_FORMAT = "G";
}

void TaskAndAchievementsUtility::SetDailyPrizeClaimed(bool claimed) {
    _dataService.SetLong(DAILY_PRIZE_CLAIMED, claimed ? 1 : 0);
}

void TaskAndAchievementsUtility::InitLastTime() {
    _dataService.SetString(FIRST_TASK_INIT, engine::DateTime::Now().ToString(GENERAL_FORMAT, engine::Culture::Device()));
}

std::string TaskAndAchievementsUtility::GetLastTime() const { return _dataService.GetString(FIRST_TASK_INIT); }

std::optional<engine::DateTime> TaskAndAchievementsUtility::GetLastDateTime() const {
    return engine::DateTime::TryParseExact(GetLastTime(), GENERAL_FORMAT, engine::Culture::Device());
}

} // namespace App::Achievements
