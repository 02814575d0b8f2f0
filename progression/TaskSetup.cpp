/*
 * Selects tasks from the catalogue, looks up streak prizes and checks both lists. The selections
 * are pointers into the tasks vector, so they hold only while that vector is neither changed nor
 * destroyed. The Validate methods secure what the others rely on: enough DAY rows for a full draw,
 * one row per kind and a prize in each row.
 */
#include "progression/TaskSetup.h"

#include <set>

#include "engine/Random.h"
#include "engine/assets/JsonFields.h"

namespace App::Achievements {

std::vector<const TaskInformation*> TaskSetup::GetDailyTasks() const {
    std::vector<const TaskInformation*> candidates;
    for (const auto& task : tasks)
        if (task.GetTaskTimeSpan() == TaskTimeSpan::DAY) candidates.push_back(&task);
    std::vector<const TaskInformation*> drawn;
    for (int i = 0; i < 3 && !candidates.empty(); ++i) {
        // The total is summed again for each draw because a drawn row leaves the list. With
        // weights 1, 3 and 6, a roll of 3.5 passes 1, stops at 4 and takes index 1; the next total
        // is 7.
        float total = 0;
        for (const auto* task : candidates) total += task->TaskPropability();
        const int index = Count(engine::Random::Range(0.0f, total), candidates);
        drawn.push_back(candidates[index]);
        candidates.erase(candidates.begin() + index);
    }
    return drawn;
}

std::vector<const TaskInformation*> TaskSetup::GetEternalTasks() const {
    std::vector<const TaskInformation*> eternal;
    for (const auto& task : tasks)
        if (task.GetTaskTimeSpan() == TaskTimeSpan::ETERNAL) eternal.push_back(&task);
    return eternal;
}

const TaskInformation* TaskSetup::GetTaskByType(TaskType type) const {
    for (const auto& task : tasks)
        if (task.GetTaskType() == type) return &task;
    return nullptr;
}

int TaskSetup::Count(float rand, const std::vector<const TaskInformation*>& rows) {
    float sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        sum += rows[i]->TaskPropability();
        // The strict comparison keeps a zero-weight row from being hit by a roll of exactly 0.
        if (sum > rand) return static_cast<int>(i);
    }
    // Reached when the roll equals the total or the weights are all 0; index 0 is valid because
    // GetDailyTasks draws only from a non-empty list.
    return 0;
}

void TaskInformation::Validate() const {
    // GetPrizeInfo takes front() unchecked, which is undefined on an empty vector.
    if (_defaultPrize.empty()) throw engine::DataError("", "_defaultPrize", "a task needs a prize");
}

void TaskSetup::Validate() const {
    std::set<TaskType> kinds;
    int daily = 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const auto& task = tasks[i];
        if (!kinds.insert(task.GetTaskType()).second)
            throw engine::DataError("", "tasks[" + std::to_string(i) + "]._type",
                                    engine::EnumName(task.GetTaskType()) + " is in two rows");
        if (task.GetTaskTimeSpan() == TaskTimeSpan::DAY) ++daily;
    }
    if (daily < 3) throw engine::DataError("", "tasks", "the catalogue needs at least three DAY tasks");
}

const TaskPrizeInformation& DailyTaskPrizeSetup::PrizeOfSet(int64_t index) const {
    const auto count = static_cast<int64_t>(taskPrizes.size());
    // With 7 entries, indices -1 and 7 both give entry 6; an empty list makes at() throw.
    return taskPrizes.at(index < 0 || index >= count ? count - 1 : index);
}

void DailyTaskPrizeSetup::Validate() const {
    if (taskPrizes.empty()) throw engine::DataError("", "taskPrizes", "the daily streak needs at least one prize");
}

} // namespace App::Achievements
