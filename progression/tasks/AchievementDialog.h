#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/TaskInfo.h"
#include "engine/Enum.h"
#include "engine/container/Injectable.h"
#include "progression/TaskAndAchievementsUtility.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/RecycleListView.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

#include "progression/TaskSetup.h"
#include "services/analytics/IAnalytics.h"

namespace App::Achievements {

class DailyTaskProgress;
class TaskFilterButtonHandler;

// The tab the tasks screen shows.
VORREL_ENUM(TaskFilterType, int32_t, NONE = 0, DAILY = 1, ETERNAL = 2)

// The tasks screen: the daily tasks and the achievements on two tabs, one row each (TaskView).
// The daily tab also shows the day's collected tasks out of three, the streak bar, the prize of the
// set being played (or of the set just completed) and the button that takes it. It opens on the
// daily tab, rebuilds its rows on UpdateItemsInListSignal and goes to the daily tab when the daily
// tasks were renewed (UpdateDailyTaskListSignal). Closing writes the tasks and fires AchieveSignal.
//
// Rows sort completed first, then by higher progress; rows equal in both come in the reverse of
// their stored order. A stored task whose kind the catalogue no longer holds is left out, with a
// warning.
class AchievementDialog : public engine::DerivedInjectable<AchievementDialog, Library::Dialogs::Dialog>,
                          public Library::Lists::IListAdapter {
public:
    static constexpr int DAILY_ROW = 0;
    static constexpr int ETERNAL_ROW = 1;

    // Editor fields.
    engine::ScrollRect* _scrollRectCollection = nullptr;
    TaskFilterButtonHandler* dailyTasksButton = nullptr;
    TaskFilterButtonHandler* eternalTasksButton = nullptr;
    Library::Lists::RecycleListView* listViewTasks = nullptr;
    engine::GameObject* dailyTasksProgressBar = nullptr;
    engine::Image* dailyTasksBar = nullptr;
    engine::Text* dailyTasksProgressText = nullptr;
    engine::RectTransform* contentParent = nullptr;
    engine::Image* dailyTaskPrizeIcon = nullptr;
    DailyTaskProgress* dailyTaskProgress = nullptr;
    engine::Text* allDailyTasksPrize = nullptr;

    void Construct(Analytics::IAnalytics& analytics, const TaskSetup& taskSetup,
                   const DailyTaskPrizeSetup& dailyTaskPrizeSetup);

    void SetupButton(TaskFilterType filter);
    void SetFilter(TaskFilterType filter);
    void InitFilter() { SetFilter(TaskFilterType::DAILY); }
    void ChangeSprite(TaskFilterType filter);
    // The list back at its top.
    void Filter();
    void GroupTasks();
    // The shown tasks in display order.
    static std::vector<std::shared_ptr<DAO::TaskInfo>> SortTasks(std::vector<std::shared_ptr<DAO::TaskInfo>> tasks);
    void SetupDailyTasksProgress();
    void SetMainDailyPrize(int64_t day);
    void UpdateItems();
    void UpdateDailyTasksList() { SetupButton(TaskFilterType::DAILY); }
    void Hide() override;

    int GetItemsCount() override;
    int GetViewTypeNumber(int) override { return _taskFilterType == TaskFilterType::ETERNAL ? ETERNAL_ROW : DAILY_ROW; }
    void SetupView(int position, int type, engine::GameObject& item) override;

    TaskFilterType CurrentFilter() const { return _taskFilterType; }
    const std::vector<std::shared_ptr<DAO::TaskInfo>>& Shown() const { return _currentFilteredTasks; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Analytics::IAnalytics* _analytics = nullptr;
    const TaskSetup* _taskSetup = nullptr;
    const DailyTaskPrizeSetup* _dailyTaskPrizeSetup = nullptr;
    TaskFilterType _taskFilterType = TaskFilterType::NONE;
    std::vector<std::shared_ptr<DAO::TaskInfo>> _currentFilteredTasks;
    std::optional<TaskAndAchievementsUtility> _utility;
};

} // namespace App::Achievements
