/*
 * Implements the state changes, ordering and column list of a task record. Both claim methods
 * clear isCompleted; ClaimPrize also starts the next, larger round, while SetDailyTaskCompleted
 * leaves a claimed mark. Neither checks that the target was reached, so the caller must do so
 * first.
 */
#include "core/TaskInfo.h"

#include "core/RecordOrder.h"

namespace App::DAO {

// Progress beyond the target is dropped, not carried over. With prizeAmount 100 and
// PrizeCoefficient 50, two claims give 150 and then 200; a coefficient of 0 repeats the same
// round.
void TaskInfo::ClaimPrize() {
    progress = 0;
    isCompleted = false;
    prizeAmount += PrizeCoefficient;
    completeValue += CompleteValueCoefficient;
}

// Progress, target and prize amount keep their values here, so a reset has to clear progress as
// well as prizeTaken.
void TaskInfo::SetDailyTaskCompleted() {
    isCompleted = false;
    prizeTaken = true;
}

// The null test must stay ahead of the comparisons, which read through other. A null sorts below
// any task.
int TaskInfo::CompareTo(const TaskInfo* other) const {
    if (other == this) return 0;
    if (!other) return 1;
    return FirstDifference(
        {Compare(progress, other->progress), Compare(static_cast<int>(type), static_cast<int>(other->type))});
}

std::vector<Library::Data::Property> TaskInfo::Properties() {
    using Library::Data::Property;
    // The key is the task type, so two tasks of the same type cannot be stored side by side.
    return {Property::Key("type", &TaskInfo::type),
            Property::Of("taskGroup", &TaskInfo::taskGroup),
            Property::Of("taskTimeSpan", &TaskInfo::taskTimeSpan),
            Property::Of("isCompleted", &TaskInfo::isCompleted),
            Property::Of("progress", &TaskInfo::progress).AtLeast(0),
            Property::Of("prizeType", &TaskInfo::prizeType),
            Property::Of("prizeAmount", &TaskInfo::prizeAmount).AtLeast(0),
            Property::Of("completeValue", &TaskInfo::completeValue).AtLeast(0),
            Property::Of("prizeTaken", &TaskInfo::prizeTaken),
            Property::Of("activateTime", &TaskInfo::activateTime),
            Property::Of("currentIndex", &TaskInfo::currentIndex),
            Property::Of("PrizeCoefficient", &TaskInfo::PrizeCoefficient),
            Property::Of("CompleteValueCoefficient", &TaskInfo::CompleteValueCoefficient)};
}

} // namespace App::DAO
