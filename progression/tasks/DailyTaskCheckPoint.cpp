/*
 * Shows one step of the streak and, on the final step, pays out the streak prize. Setup stores the
 * data service, prize entry and day count that a later claim depends on, then draws either the
 * ordinary look or the final one. Whether the final prize is ready lives in PlayerPrefs, so it
 * survives a restart, while the prize entry has to be supplied again by Setup.
 */
#include "progression/tasks/DailyTaskCheckPoint.h"

#include "core/IDataService.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ClaimerTaskReward.h"
#include "progression/TaskAndAchievementsUtility.h"
#include "progression/tasks/PrizeNoticeDialog.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Achievements {

namespace {
constexpr engine::Color COMPLETED_TEXT{0.25f, 0.5f, 0.41f, 1};
constexpr engine::Color WAITING_TEXT{0, 0, 0, 1};
} // namespace

void DailyTaskCheckPoint::Construct(Library::Dialogs::DialogsContainer& dialogsContainer, engine::SignalBus& signalBus,
                                    CodeBase::Infrastructure::CounterUtility& counterUtility,
                                    CodeBase::Infrastructure::IGameInfoService& gameInfo) {
    _dialogsContainer = &dialogsContainer;
    _signalBus = &signalBus;
    _counterUtility = &counterUtility;
    _gameInfo = &gameInfo;
}

void DailyTaskCheckPoint::Start() {
    // The effect is restored from the two stored marks alone, so this needs no prize entry or data
    // service.
    if (isFinalCheckPoint && engine::PlayerPrefs::GetInt(FINAL_PRIZE_IS_READY) == 1 &&
        engine::PlayerPrefs::GetInt(FINAL_PRIZE_CLAIMED) == 0)
        SetupFinalPrize(true);
}

void DailyTaskCheckPoint::Setup(bool isCompleted, int taskCompleted,
                                CodeBase::Infrastructure::IDataService& dataService,
                                const TaskPrizeInformation& prizeInformation, int64_t dailyTaskCompletedDays) {
    _dataService = &dataService;
    _prizeInfo = prizeInformation;
    _dailyTaskCompletedDays = dailyTaskCompletedDays;
    // The final checkpoint leaves its icon, texts, mark and bar untouched and changes just the
    // ready effect and its stored mark.
    if (isFinalCheckPoint) {
        SetupFinalPrize(isCompleted);
        return;
    }
    if (icon) icon->SetSprite(isCompleted ? readySprite : notReadySprite);
    for (auto* text : {number, dayText})
        if (text) text->SetColor(isCompleted ? COMPLETED_TEXT : WAITING_TEXT);
    if (notification) notification->SetActive(isCompleted);
    if (fullBar)
        fullBar->SetFillAmount(static_cast<float>(taskCompleted) /
                               static_cast<float>(TaskAndAchievementsUtility::TASKS_IN_SET));
}

void DailyTaskCheckPoint::SetupFinalPrize(bool isCompleted) {
    // Passing false hides the effect but leaves the stored mark alone; ClaimFinalPrize clears that
    // mark itself.
    if (isCompleted) engine::PlayerPrefs::SetInt(FINAL_PRIZE_IS_READY, 1);
    if (readyEffect) readyEffect->SetActive(isCompleted);
}

void DailyTaskCheckPoint::OnPointerClick(engine::PointerEventData&) {
    if (!isFinalCheckPoint || engine::PlayerPrefs::GetInt(FINAL_PRIZE_IS_READY) == 0) return;
    ClaimFinalPrize();
}

void DailyTaskCheckPoint::ClaimFinalPrize() {
    // The prize entry comes with the bar's set-up; a ready mark left from an earlier run waits for it.
    if (!_prizeInfo || !_dataService) return;
    ClaimerTaskReward(*_dataService, *_counterUtility, *_signalBus, *_gameInfo)
        .Claim(_prizeInfo->GetPrizeType(), _prizeInfo->GetPrizeAmout());
    // With the ready mark at 0, a second tap is turned away in OnPointerClick and cannot grant the
    // prize again.
    engine::PlayerPrefs::SetInt(FINAL_PRIZE_IS_READY, 0);
    engine::PlayerPrefs::SetInt(FINAL_PRIZE_CLAIMED, 1);
    SetupFinalPrize(false);
    auto* notice = _dialogsContainer->ShowPurchasingNotification<PrizeNoticeDialog>();
    notice->Setup(_prizeInfo->GetPrizeIcon(), _prizeInfo->GetPrizeAmout());
    // The day count is the one from the latest Setup. With a streak length of 5, a count of 5 or 7
    // sets the stored count back to 0.
    if (_dailyTaskCompletedDays >= STREAK_LENGTH)
        _dataService->SetLong(TaskAndAchievementsUtility::DAILY_TASKS_CLAIMED, 0);
}

} // namespace App::Achievements
