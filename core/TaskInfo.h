#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/TaskTypes.h"
#include "core/data/RecordType.h"

namespace App::DAO {

// One daily task or achievement (table "TaskInfo"), keyed by the task kind.
class TaskInfo final : public Library::Data::StoredRecord<TaskInfo> {
public:
    static constexpr std::string_view FULL_NAME = "App.DAO.TaskInfo";

    Achievements::TaskType type = Achievements::TaskType::NONE;
    Achievements::TaskGroup taskGroup = Achievements::TaskGroup::NONE;
    Achievements::TaskTimeSpan taskTimeSpan = Achievements::TaskTimeSpan::NONE;
    bool isCompleted = false; // target reached, prize not yet claimed
    int32_t progress = 0;
    Achievements::PrizeType prizeType = Achievements::PrizeType::NONE;
    int32_t prizeAmount = 0;
    int32_t completeValue = 0; // the target count
    bool prizeTaken = false;   // a daily task's prize was claimed
    int64_t activateTime = 0;  // UTC ticks of 100 ns at which the task was made
    int32_t currentIndex = 0;
    int32_t PrizeCoefficient = 0;         // added to prizeAmount at each claim of an achievement
    int32_t CompleteValueCoefficient = 0; // added to completeValue at each claim of an achievement

    // An achievement restarts with a larger target and prize.
    void ClaimPrize();
    // A daily task stays claimed until the daily reset.
    void SetDailyTaskCompleted();
    // 0 for this same object, 1 for none; else by progress, then task kind (-1, 0 or 1).
    int CompareTo(const TaskInfo* other) const;

    static std::vector<Library::Data::Property> Properties();
};

} // namespace App::DAO
