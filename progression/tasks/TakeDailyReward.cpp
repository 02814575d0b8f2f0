/*
 * Moves the daily prize button between locked, claimable and taken, using counts and flags kept by
 * the shared utility. Start picks the state from what is stored, and a ready signal can make the
 * button claimable later. Claim grants the prize, stores the new flags and then tells the streak
 * bar to redraw.
 */
#include "progression/tasks/TakeDailyReward.h"

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/container/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/ClaimerTaskReward.h"
#include "progression/TaskSetup.h"

namespace App::Achievements {

void TakeDailyReward::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService,
                                CodeBase::Infrastructure::CounterUtility& counterUtility,
                                CodeBase::Infrastructure::IGameInfoService& gameInfo,
                                const DailyTaskPrizeSetup& dailyTaskPrizeSetup) {
    _signalBus = &signalBus;
    _dataService = &dataService;
    _counterUtility = &counterUtility;
    _gameInfo = &gameInfo;
    _dailyTaskPrizeSetup = &dailyTaskPrizeSetup;
    _utility.emplace(dataService);
}

void TakeDailyReward::Start() {
    _signalBus->Subscribe<::DailyTaskReadyToClaim>(*this, [this] { Setup(); });
    // A set still in progress just locks the button; its sprite stays as it was built.
    if (_utility->DailyTasksCompleted() < TaskAndAchievementsUtility::TASKS_IN_SET) take->SetInteractable(false);
    else if (_utility->IsDailyPrizeClaimed()) SetRewardTaken();
    else Setup();
    take->OnClick().AddListener([this] { Claim(); });
}

void TakeDailyReward::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<::DailyTaskReadyToClaim>(*this);
}

void TakeDailyReward::Setup() {
    take->SetInteractable(true);
    if (takeButtonView) takeButtonView->SetSprite(active);
    // AchievementDialog reads this mark on opening to show the prize of the completed set instead
    // of the next one.
    _utility->SetDailyTaskReadyToClaim(true);
}

void TakeDailyReward::SetRewardTaken() {
    take->SetInteractable(false);
    if (takeButtonView) takeButtonView->SetSprite(inActive);
}

void TakeDailyReward::Claim() {
    // The stored state is checked again here, so a claim does not depend on the button being
    // locked in time.
    if (_utility->DailyTasksCompleted() < TaskAndAchievementsUtility::TASKS_IN_SET || _utility->IsDailyPrizeClaimed())
        return;
    // The count already includes the set just completed, so after the third set it is 3 and the
    // prize is entry 2.
    const auto& prize = _dailyTaskPrizeSetup->PrizeOfSet(_utility->DailyTasksClaimed() - 1);
    ClaimerTaskReward(*_dataService, *_counterUtility, *_signalBus, *_gameInfo)
        .Claim(prize.GetPrizeType(), prize.GetPrizeAmout());
    _utility->SetDailyPrizeClaimed(true);
    SetRewardTaken();
    _utility->SetDailyTaskReadyToClaim(false);
    // The flags are stored before this fires, so listeners that read them see the prize as taken.
    _signalBus->Fire(Signals::DailyTasksCompleteSignal{_utility->DailyTasksCompleted(), _utility->DailyTasksClaimed()});
}

} // namespace App::Achievements
