/*
 * Keeps one sorted vector of stored tasks for the tab in view and serves it to a recycling list,
 * which pulls the row count, row kind and row content through the adapter methods. A tab change
 * runs in a fixed order: the filter is stored and the vector rebuilt, the tab sprites follow, the
 * scroll returns to the top, and the list is then told to read again. The signals for changed
 * items and renewed daily tasks end in the same path. Construct has to run before Start, which
 * uses the stored pointers without checking them.
 */
#include "progression/tasks/AchievementDialog.h"

#include <algorithm>
#include <string>

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/container/SignalBus.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/TaskSetup.h"
#include "progression/tasks/DailyTaskProgress.h"
#include "progression/tasks/TaskFilterButtonHandler.h"
#include "progression/tasks/TaskView.h"
#include "services/analytics/IAnalytics.h"

namespace App::Achievements {

namespace {

// Where the list sits on each tab: beside the streak bar on the daily tab, over the whole panel on
// the eternal one.
struct ContentPlace {
    engine::Vector3 position;
    engine::Vector2 size;
};
constexpr ContentPlace DAILY_CONTENT{{-115.423f, -118.323f, 0}, {727.816f, 386.331f}};
constexpr ContentPlace ETERNAL_CONTENT{{2.153f, -38.811f, 0}, {963.01f, 545.356f}};

} // namespace

void AchievementDialog::Construct(Analytics::IAnalytics& analytics, const TaskSetup& taskSetup,
                                  const DailyTaskPrizeSetup& dailyTaskPrizeSetup) {
    _analytics = &analytics;
    _taskSetup = &taskSetup;
    _dailyTaskPrizeSetup = &dailyTaskPrizeSetup;
}

void AchievementDialog::Start() {
    Dialog::Start();
    _utility.emplace(*_dataService);
    int64_t day = _utility->DailyTasksClaimed();
    // The count of completed sets doubles as the zero-based index of the set being played. With 2
    // sets completed and nothing waiting, the prize shown is entry 2, the third set; while today's
    // prize is ready or already taken, it is entry 1, the set just completed.
    if (_utility->IsDailyPrizeClaimed() || _utility->IsDailyTaskReadyToClaim()) day -= 1;
    SetMainDailyPrize(day);

    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    // The rows are grouped before the list gets its adapter below, so its first read already finds
    // the daily tasks.
    InitFilter();
    ChangeSprite(_taskFilterType);
    Filter();
    if (dailyTasksButton) dailyTasksButton->AddListener([this] { SetupButton(TaskFilterType::DAILY); });
    if (eternalTasksButton) eternalTasksButton->AddListener([this] { SetupButton(TaskFilterType::ETERNAL); });
    listViewTasks->SetAdapter(this);
    listViewTasks->OnItemsChanged();
    engine::TweenPunchScale(GetTransform(), {0.15f, 0.15f, 0.15f}, 0.2f, 1, 0);
    _signalBus->Subscribe<Signals::UpdateItemsInListSignal>(*this, [this] { UpdateItems(); });
    _signalBus->Subscribe<Signals::UpdateDailyTaskListSignal>(*this, [this] { UpdateDailyTasksList(); });
    _analytics->SendEvent("ui_daily_show");
}

void AchievementDialog::OnDisable() {
    // The dialog can be disabled before it has a signal bus, and then there is nothing to
    // unsubscribe.
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::UpdateItemsInListSignal>(*this);
    _signalBus->Unsubscribe<Signals::UpdateDailyTaskListSignal>(*this);
}

// SetFilter has to come before OnItemsChanged, because the list reads _currentFilteredTasks back
// through GetItemsCount and SetupView.
void AchievementDialog::SetupButton(TaskFilterType filter) {
    SetFilter(filter);
    ChangeSprite(filter);
    Filter();
    listViewTasks->OnItemsChanged();
}

void AchievementDialog::SetFilter(TaskFilterType filter) {
    _taskFilterType = filter;
    GroupTasks();
}

void AchievementDialog::ChangeSprite(TaskFilterType filter) {
    if (dailyTasksButton) dailyTasksButton->ChangeSprite(filter == TaskFilterType::DAILY);
    if (eternalTasksButton) eternalTasksButton->ChangeSprite(filter == TaskFilterType::ETERNAL);
}

void AchievementDialog::Filter() {
    if (_scrollRectCollection) _scrollRectCollection->SetVerticalNormalizedPosition(1);
}

void AchievementDialog::GroupTasks() {
    // NONE has no layout or time span of its own, so the previous rows and placement stay as they
    // are.
    if (_taskFilterType == TaskFilterType::NONE) return;
    const bool daily = _taskFilterType == TaskFilterType::DAILY;
    const ContentPlace& place = daily ? DAILY_CONTENT : ETERNAL_CONTENT;
    if (contentParent) {
        contentParent->GetTransform().SetLocalPosition(place.position);
        contentParent->SetSizeDelta(place.size);
    }
    // Showing the streak bar again runs its OnEnable, which refreshes the checkpoints from the
    // stored counts.
    if (dailyTaskProgress) dailyTaskProgress->Owner().SetActive(daily);
    if (dailyTasksProgressBar) dailyTasksProgressBar->SetActive(daily);
    if (daily) SetupDailyTasksProgress();

    const TaskTimeSpan span = daily ? TaskTimeSpan::DAY : TaskTimeSpan::ETERNAL;
    std::vector<std::shared_ptr<DAO::TaskInfo>> tasks;
    for (const auto& task : _dataService->GetTasks()->TaskCollection) {
        if (task->taskTimeSpan != span) continue;
        if (!_taskSetup->GetTaskByType(task->type)) {
            engine::Log::Warning("[ACHIEVES] the stored task " + engine::EnumName(task->type) +
                                 " has no catalogue row and is not shown");
            continue;
        }
        tasks.push_back(task);
    }
    _currentFilteredTasks = SortTasks(std::move(tasks));
}

std::vector<std::shared_ptr<DAO::TaskInfo>>
AchievementDialog::SortTasks(std::vector<std::shared_ptr<DAO::TaskInfo>> tasks) {
    // The reversal decides ties, since the stable sort keeps equal rows in the order it finds
    // them. Unfinished tasks stored as A (progress 2), B (5), C (2) become C, B, A and then sort
    // to B, C, A.
    std::reverse(tasks.begin(), tasks.end());
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
        if (a->isCompleted != b->isCompleted) return a->isCompleted;
        return a->progress > b->progress;
    });
    return tasks;
}

void AchievementDialog::SetupDailyTasksProgress() {
    const int64_t collected = _dataService->GetLong(TaskAndAchievementsUtility::DAILY_TASKS_COMPLETED);
    const int set = TaskAndAchievementsUtility::TASKS_IN_SET;
    // Both counts are cast before dividing, as integer division would give 0 for 2 of 3 instead of
    // about 0.67.
    if (dailyTasksBar) dailyTasksBar->SetFillAmount(static_cast<float>(collected) / static_cast<float>(set));
    if (dailyTasksProgressText) dailyTasksProgressText->SetText(std::to_string(collected) + "/" + std::to_string(set));
}

void AchievementDialog::SetMainDailyPrize(int64_t day) {
    const auto& prize = _dailyTaskPrizeSetup->PrizeOfSet(day);
    if (dailyTaskPrizeIcon) dailyTaskPrizeIcon->SetSprite(prize.GetPrizeIcon());
    if (allDailyTasksPrize) allDailyTasksPrize->SetText(std::to_string(prize.GetPrizeAmout()));
}

// Setting up the current tab again regroups and resorts the rows from the stored tasks, and also
// sends the list back to its top.
void AchievementDialog::UpdateItems() {
    listViewTasks->OnItemsChanged();
    if (_taskFilterType == TaskFilterType::DAILY || _taskFilterType == TaskFilterType::ETERNAL)
        SetupButton(_taskFilterType);
}

void AchievementDialog::Hide() {
    // The task data is updated before the signal fires, so a listener to AchieveSignal runs after
    // the update.
    _dataService->UpdateTaskCollectionData();
    _signalBus->Fire<Signals::AchieveSignal>();
    Dialog::Hide();
}

int AchievementDialog::GetItemsCount() {
    return _taskFilterType == TaskFilterType::NONE ? 0 : static_cast<int>(_currentFilteredTasks.size());
}

void AchievementDialog::SetupView(int position, int, engine::GameObject& item) {
    auto* row = item.GetComponent<TaskView>();
    if (!row) throw std::logic_error("task list item '" + item.Path() + "' carries no TaskView");
    // The row is handed the task's type and nothing else from the entry. The checked access throws
    // if the list asks for a position past the current rows.
    row->Setup(_currentFilteredTasks.at(static_cast<size_t>(position))->type);
    // A reused item may still carry a scale or fade from earlier, so both are put back to full.
    item.GetTransform().SetLocalScale({1, 1, 1});
    if (auto* group = item.GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

} // namespace App::Achievements
