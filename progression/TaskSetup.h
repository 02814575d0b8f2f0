#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/TaskTypes.h"
#include "engine/assets/FieldTable.h"

namespace App::Achievements {

// A prize of a task.
class PrizeInfo {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("_prize", &PrizeInfo::_prize),
                                  engine::Field("_amount", &PrizeInfo::_amount),
                                  engine::Field("_prizeIcon", &PrizeInfo::_prizeIcon));
    }

    PrizeType GetPrizeType() const { return _prize; }
    int GetPrizeAmount() const { return _amount; }
    const std::string& GetPrizeIcon() const { return _prizeIcon; }

private:
    PrizeType _prize = PrizeType::NONE;
    int _amount = 0;
    std::string _prizeIcon;
};

// One row of the task catalogue.
class TaskInformation {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("_taskGroup", &TaskInformation::_taskGroup), engine::Field("_type", &TaskInformation::_type),
            engine::Field("_timeSpan", &TaskInformation::_timeSpan),
            engine::Field("_defaultPrize", &TaskInformation::_defaultPrize),
            engine::Field("_startCompleteValue", &TaskInformation::_startCompleteValue),
            engine::Field("_descriptionKey", &TaskInformation::_descriptionKey),
            engine::Field("_taskIcon", &TaskInformation::_taskIcon),
            engine::Field("_taskPropability", &TaskInformation::_taskPropability),
            engine::Field("_completeValueCoefficient", &TaskInformation::_completeValueCoefficient),
            engine::Field("_prizeAmountCoefficient", &TaskInformation::_prizeAmountCoefficient));
    }
    void Validate() const;

    TaskGroup GetTaskGroup() const { return _taskGroup; }
    TaskType GetTaskType() const { return _type; }
    TaskTimeSpan GetTaskTimeSpan() const { return _timeSpan; }
    // Only the first prize is used; the catalogue rejects a row without one.
    const PrizeInfo& GetPrizeInfo() const { return _defaultPrize.front(); }
    int GetStartCompleteTaskValue() const { return _startCompleteValue; }
    const std::string& GetDescriptionKey() const { return _descriptionKey; }
    const std::string& GetTaskIcon() const { return _taskIcon; }
    float TaskPropability() const { return _taskPropability; }
    int CompleteValueCoefficient() const { return _completeValueCoefficient; }
    int PrizeAmountCoefficient() const { return _prizeAmountCoefficient; }

private:
    TaskGroup _taskGroup = TaskGroup::NONE;
    TaskType _type = TaskType::NONE;
    TaskTimeSpan _timeSpan = TaskTimeSpan::NONE;
    std::vector<PrizeInfo> _defaultPrize;
    int _startCompleteValue = 0;
    std::string _descriptionKey;
    std::string _taskIcon;
    float _taskPropability = 0; // weight in the daily draw (DAY rows)
    int _completeValueCoefficient = 0;
    int _prizeAmountCoefficient = 0;
};

// The task catalogue. Reading it rejects a catalogue with fewer than three DAY rows, a row without
// a prize, or a kind in two rows.
struct TaskSetup {
    static constexpr const char* NAME = "TaskSetup"; // settings/TaskSetup.json

    std::vector<TaskInformation> tasks;

    // Three different DAY rows, drawn by weight one after another.
    std::vector<const TaskInformation*> GetDailyTasks() const;
    // Every ETERNAL row in catalogue order.
    std::vector<const TaskInformation*> GetEternalTasks() const;
    // The first row of the kind, or nothing.
    const TaskInformation* GetTaskByType(TaskType type) const;
    // The index of the first row whose running weight is greater than rand; 0 when none is.
    static int Count(float rand, const std::vector<const TaskInformation*>& rows);

    static constexpr auto Fields() { return engine::JsonFields(engine::Field("tasks", &TaskSetup::tasks)); }
    void Validate() const;
};

// One prize of the daily streak: entry i is the prize of the (i+1)-th completed daily set.
class TaskPrizeInformation {
public:
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("prizeType", &TaskPrizeInformation::prizeType),
                                  engine::Field("prizeAmount", &TaskPrizeInformation::prizeAmount),
                                  engine::Field("prizeIcon", &TaskPrizeInformation::prizeIcon));
    }

    PrizeType GetPrizeType() const { return prizeType; }
    int GetPrizeAmout() const { return prizeAmount; }
    const std::string& GetPrizeIcon() const { return prizeIcon; }

private:
    PrizeType prizeType = PrizeType::NONE;
    int prizeAmount = 0;
    std::string prizeIcon;
};

struct DailyTaskPrizeSetup {
    static constexpr const char* NAME = "DailyTaskPrizeSetup"; // settings/DailyTaskPrizeSetup.json

    std::vector<TaskPrizeInformation> taskPrizes;
    const std::vector<TaskPrizeInformation>& GetTaskPrizes() const { return taskPrizes; }
    // Entry `index`, held inside the list: an index below 0 (the final prize restarted the streak
    // after the set's third task was collected) or past the end (sets completed while the final
    // prize waits) means the streak's last set, whose entry is the last.
    const TaskPrizeInformation& PrizeOfSet(int64_t index) const;
    // The list needs at least one entry.
    void Validate() const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("taskPrizes", &DailyTaskPrizeSetup::taskPrizes));
    }
};

} // namespace App::Achievements
