/*
 * Restarts a claimed task with its goal and prize changed by their coefficients, closes a daily
 * task by marking its prize taken, and orders tasks by progress, then type, with null lowest.
 */
#include "foundation/TaskInfo.h"

#include "foundation/RecordOrder.h"

namespace App::DAO {

void TaskInfo::ClaimPrize() {
    progress = 0;
    isCompleted = false;
    prizeAmount += PrizeCoefficient;
    completeValue += CompleteValueCoefficient;
}

void TaskInfo::SetDailyTaskCompleted() {
    isCompleted = false;
    prizeTaken = true;
}

int TaskInfo::CompareTo(const TaskInfo* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return FirstDifference({Compare(progress, other->progress),
                            Compare(static_cast<int>(type), static_cast<int>(other->type))});
}

} // namespace App::DAO
