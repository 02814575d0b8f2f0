/*
 * Keeps the daily tasks' state in the data service: flags as 1 or 0, counts as numbers and the
 * creation time as text. Both renewal queries parse that text afresh on each call, so InitLastTime
 * restarts the day for the two of them at once.
 */
#include "progression/TaskAndAchievementsUtility.h"

#include "core/IDataService.h"

namespace App::Achievements {

namespace {
constexpr const char* GENERAL_FORMAT = "G";
}

bool TaskAndAchievementsUtility::IsDailyPrizeClaimed() const { return _dataService.GetLong(DAILY_PRIZE_CLAIMED) == 1; }

void TaskAndAchievementsUtility::SetDailyPrizeClaimed(bool claimed) {
    _dataService.SetLong(DAILY_PRIZE_CLAIMED, claimed ? 1 : 0);
}

bool TaskAndAchievementsUtility::IsDailyTaskReadyToClaim() const {
    return _dataService.GetLong(DAILY_TASK_READY_TO_CLAIM) == 1;
}

void TaskAndAchievementsUtility::SetDailyTaskReadyToClaim(bool ready) {
    _dataService.SetLong(DAILY_TASK_READY_TO_CLAIM, ready ? 1 : 0);
}

int64_t TaskAndAchievementsUtility::DailyTasksCompleted() const { return _dataService.GetLong(DAILY_TASKS_COMPLETED); }

int64_t TaskAndAchievementsUtility::DailyTasksClaimed() const { return _dataService.GetLong(DAILY_TASKS_CLAIMED); }

void TaskAndAchievementsUtility::InitLastTime() {
    _dataService.SetString(FIRST_TASK_INIT,
                           engine::DateTime::Now().ToString(GENERAL_FORMAT, engine::Culture::Device()));
}

std::string TaskAndAchievementsUtility::GetLastTime() const { return _dataService.GetString(FIRST_TASK_INIT); }

std::optional<engine::DateTime> TaskAndAchievementsUtility::GetLastDateTime() const {
    const std::string text = GetLastTime();
    if (auto time = engine::DateTime::TryParseExact(text, GENERAL_FORMAT, engine::Culture::Device())) return time;
    // Reached only when the device culture can't read the text; the first known culture that can
    // decides the result.
    for (const auto& name : engine::Culture::KnownNames())
        if (auto time = engine::DateTime::TryParseExact(text, GENERAL_FORMAT, engine::Culture::Get(name))) return time;
    return std::nullopt;
}

bool TaskAndAchievementsUtility::IsRenewalDue() const {
    const auto madeAt = GetLastDateTime();
    // Counts elapsed time, not calendar dates: tasks made at 23:00 are not due at 01:00, but at
    // 23:00 the next day.
    return !madeAt || (engine::DateTime::Now() - *madeAt).Days() > 0;
}

int64_t TaskAndAchievementsUtility::TicksUntilRenewal() const {
    const auto madeAt = GetLastDateTime();
    if (!madeAt) return 0;
    // Stored time plus one day minus now: 18 hours after creation this leaves 6 hours, or
    // 216,000,000,000 ticks, and it turns negative once the day is over.
    return madeAt->Ticks() + engine::TimeSpan::TICKS_PER_DAY - engine::DateTime::Now().Ticks();
}

} // namespace App::Achievements
