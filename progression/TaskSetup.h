#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/TaskTypes.h"

namespace App::Achievements {

// A prize of a task.
class PrizeInfo {
public:
    PrizeType GetPrizeType() const { return _prize; }
    int GetPrizeAmount() const { return _amount; }
    const std::string& GetPrizeIcon() const { return _prizeIcon; }

private:
    friend void from_json(const nlohmann::json& json, PrizeInfo& prize);
    PrizeType _prize = PrizeType::NONE;
    int _amount = 0;
    std::string _prizeIcon;
};

// One row of the task catalogue.
class TaskInformation {
public:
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
    friend void from_json(const nlohmann::json& json, TaskInformation& task);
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
    std::vector<TaskInformation> tasks;

    // Three different DAY rows, drawn by weight one after another.
    std::vector<const TaskInformation*> GetDailyTasks() const;
    // Every ETERNAL row in catalogue order.
    std::vector<const TaskInformation*> GetEternalTasks() const;
    // The first row of the kind, or nothing.
    const TaskInformation* GetTaskByType(TaskType type) const;
    // The index of the first row whose running weight is greater than rand; 0 when none is.
    static int Count(float rand, const std::vector<const TaskInformation*>& rows);
};

// One prize of the daily streak: entry i is the prize of the (i+1)-th completed daily set.
class TaskPrizeInformation {
public:
    PrizeType GetPrizeType() const { return prizeType; }
    int GetPrizeAmout() const { return prizeAmount; }
    const std::string& GetPrizeIcon() const { return prizeIcon; }

private:
    friend void from_json(const nlohmann::json& json, TaskPrizeInformation& prize);
    PrizeType prizeType = PrizeType::NONE;
    int prizeAmount = 0;
    std::string prizeIcon;
};

struct DailyTaskPrizeSetup {
    std::vector<TaskPrizeInformation> taskPrizes;
    const std::vector<TaskPrizeInformation>& GetTaskPrizes() const { return taskPrizes; }
};

void from_json(const nlohmann::json& json, PrizeInfo& prize);
void from_json(const nlohmann::json& json, TaskInformation& task);
void from_json(const nlohmann::json& json, TaskSetup& setup);
void from_json(const nlohmann::json& json, TaskPrizeInformation& prize);
void from_json(const nlohmann::json& json, DailyTaskPrizeSetup& setup);

} // namespace App::Achievements
