/*
 * Binds a row of the tasks screen to a stored task and pays out that task's prize. Setup picks the
 * catalogue row and the stored task of one kind, fills the widgets and binds the button to
 * ClaimPrize only when the task is completed. ClaimPrize then edits the same shared task object
 * that the data service holds, stores the collection and fires the signal to rebuild the rows.
 * Construct has to run before Setup, since the services are used without null checks.
 */
#include "progression/tasks/TaskView.h"

#include <stdexcept>
#include <string>

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ClaimerTaskReward.h"
#include "progression/TaskAndAchievementsUtility.h"
#include "progression/TaskSetup.h"
#include "sdk/localization/LocalizationManager.h"
#include "services/analytics/IAnalytics.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Achievements {

// Only addresses are kept, so each service and the catalogue must outlive the view.
void TaskView::Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                         CodeBase::Infrastructure::CounterUtility& counterUtility, Analytics::IAnalytics& analytics,
                         Library::Audio::SoundPlayer& soundPlayer, CodeBase::Infrastructure::IGameInfoService& gameInfo,
                         const TaskSetup& taskSetup) {
    _dataService = &dataService;
    _signalBus = &signalBus;
    _counterUtility = &counterUtility;
    _analytics = &analytics;
    _soundPlayer = &soundPlayer;
    _gameInfo = &gameInfo;
    _taskSetup = &taskSetup;
}

void TaskView::Setup(TaskType type) {
    // The mark is cleared first because a row can be set up again for another task; the end of
    // Setup turns it back on when it applies.
    if (taskComleted) taskComleted->SetActive(false);
    const TaskInformation* row = _taskSetup->GetTaskByType(type);
    _taskInfo = nullptr;
    for (const auto& task : _dataService->GetTasks()->TaskCollection)
        if (task->type == type) {
            _taskInfo = task;
            break;
        }
    if (!row || !_taskInfo)
        throw std::logic_error("the tasks screen has no catalogue row or no stored task of kind " +
                               engine::EnumName(type));

    taskIcon->SetSprite(row->GetTaskIcon());
    prizeIcon->SetSprite(row->GetPrizeInfo().GetPrizeIcon());
    prizeAmount->SetText(std::to_string(_taskInfo->prizeAmount));
    // A target of zero shows a full bar and avoids the division; otherwise 3 of 4 gives 0.75.
    progressBar->SetFillAmount(_taskInfo->completeValue == 0 ? 1.0f
                                                             : static_cast<float>(_taskInfo->progress) /
                                                                   static_cast<float>(_taskInfo->completeValue));
    title->SetText(sdk::LocalizationManager::GetTranslation(row->GetDescriptionKey()));
    progressText->SetText(std::to_string(_taskInfo->progress) + "/" + std::to_string(_taskInfo->completeValue));

    // Dropping the old listeners first keeps a second Setup from binding two claims to one tap.
    HideClaimButton();
    if (_taskInfo->isCompleted) {
        completeTaskButton->Owner().SetActive(true);
        completeTaskButton->OnClick().AddListener([this] { ClaimPrize(); });
    }
    // This test comes last so that a collected daily task hides the button even if it is marked
    // completed.
    if (_taskInfo->taskTimeSpan == TaskTimeSpan::DAY && _taskInfo->prizeTaken) {
        if (taskComleted) taskComleted->SetActive(true);
        HideClaimButton();
    }
}

void TaskView::ClaimPrize() {
    if (!_taskInfo || !_taskInfo->isCompleted) return;
    const bool daily = _taskInfo->taskTimeSpan == TaskTimeSpan::DAY;
    _soundPlayer->PlaySound(CLAIM_SOUND, Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.5f);
    _analytics->SendEvent(_taskInfo->taskTimeSpan == TaskTimeSpan::ETERNAL ? "achievement_collect" : "daily_collect");
    if (daily) UpdateDailyTasks();
    ClaimerTaskReward(*_dataService, *_counterUtility, *_signalBus, *_gameInfo)
        .Claim(_taskInfo->prizeType, _taskInfo->prizeAmount);
    // The grant above has already used the old amount. With progress 10 of 10, prize 5 and
    // coefficients 2 and 10, the player gets 5 and the task restarts at 0 of 20 for a prize of 7.
    if (!daily) {
        _taskInfo->progress = 0;
        _taskInfo->prizeAmount += _taskInfo->PrizeCoefficient;
        _taskInfo->completeValue += _taskInfo->CompleteValueCoefficient;
    }
    // Cleared before the write, so the stored task can't be claimed again until it is completed
    // anew.
    _taskInfo->isCompleted = false;
    _dataService->UpdateTaskCollectionData();
    _signalBus->Fire<Signals::UpdateItemsInListSignal>();
}

void TaskView::UpdateDailyTasks() {
    using Utility = TaskAndAchievementsUtility;
    _taskInfo->prizeTaken = true;
    const int64_t collected = _dataService->GetLong(Utility::DAILY_TASKS_COMPLETED) + 1;
    _dataService->SetLong(Utility::DAILY_TASKS_COMPLETED, collected);
    // Equality makes the set count once: with three in a set, the step from 2 to 3 fires this and
    // a step to 4 would not.
    if (collected == Utility::TASKS_IN_SET) {
        const int64_t days = _dataService->GetLong(Utility::DAILY_TASKS_CLAIMED) + 1;
        _analytics->SendEvent("daily-all_collect", {{"day count", days}});
        _dataService->SetLong(Utility::DAILY_TASKS_CLAIMED, days);
        _signalBus->Fire<::DailyTaskReadyToClaim>();
    }
    // Fired for each collected daily task; the claimed count is read again here so that it
    // includes a set completed just above.
    _signalBus->Fire(Signals::DailyTasksCompleteSignal{collected, _dataService->GetLong(Utility::DAILY_TASKS_CLAIMED)});
}

void TaskView::OnDisable() {
    if (completeTaskButton) HideClaimButton();
}

void TaskView::HideClaimButton() {
    completeTaskButton->OnClick().RemoveAllListeners();
    completeTaskButton->Owner().SetActive(false);
}

} // namespace App::Achievements
