/*
 * Turns gameplay signals into steps on stored task records. Setup creates the records or renews
 * the daily ones, then subscribes; from then on each handler asks Counting whether the event
 * counts, advances the task kinds concerned in memory, and writes the collection once at the end.
 * Everything works on the data service's one task collection, so a renewal can replace the daily
 * records between two events. Setup has to come before the other methods, which use its pointers
 * and _utility unchecked.
 */
#include "progression/AchievementsObserver.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "core/IDataService.h"
#include "core/Signals.h"
#include "engine/Log.h"
#include "engine/container/SignalBus.h"
#include "engine/text/DateTime.h"
#include "progression/TaskSetup.h"
#include "services/analytics/IAnalytics.h"

namespace App::Achievements {

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The task kind of gaining a card of the level, matched by name; nothing for a level without one.
std::optional<TaskType> RankTakenKind(int level) {
    // Level 3 looks for "cards_3_rank_taken"; both sides are lowered, so the case of the enum's
    // names does not matter.
    const std::string name = Lower("CARDS_" + std::to_string(level) + "_RANK_TAKEN");
    for (const auto& member : engine::EnumMembers<TaskType>())
        if (Lower(member.name) == name) return static_cast<TaskType>(member.value);
    return std::nullopt;
}

} // namespace

void AchievementsObserver::Setup(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                                 const TaskSetup& taskSetup, Analytics::IAnalytics& analytics) {
    // A second set of subscriptions would count each event twice.
    if (_dataService) throw std::logic_error("the achievements observer is set up twice");
    _dataService = &dataService;
    _signalBus = &signalBus;
    _taskSetup = &taskSetup;
    _analytics = &analytics;
    _utility.emplace(dataService);

    const auto& tasks = dataService.GetTasks()->TaskCollection;
    // A missing list and an empty one both mean there are no tasks yet, so daily and eternal ones
    // are created together.
    if (tasks.HasList() && !tasks.empty()) {
        RenewIfDue();
    } else {
        CreateTasks();
        _utility->InitLastTime();
    }

    signalBus.Subscribe<TakeCardSignal>([this](const TakeCardSignal& signal) { OnTakeCard(signal); });
    signalBus.Subscribe<BattleEndSignal>([this](const BattleEndSignal& signal) { OnBattleEnd(signal); });
    signalBus.Subscribe<ChestOpenedSignal>([this](const ChestOpenedSignal& signal) { OnChestOpened(signal); });
    signalBus.Subscribe<ChestTakenSignal>([this] { OnChestTaken(); });
    signalBus.Subscribe<Signals::UpdateDailyTasks>([this] { ResetDailyTasks(); });
}

bool AchievementsObserver::RenewIfDue() {
    if (!_utility->IsRenewalDue()) return false;
    if (!_utility->GetLastDateTime())
        // Without a readable time the renewal could never come; renewing stores a fresh one.
        engine::Log::Warning("[ACHIEVES] the daily tasks' time \"" + _utility->GetLastTime() +
                             "\" cannot be read: the daily tasks are renewed");
    // The reset comes before the signal so that listeners find the new tasks.
    ResetDailyTasks();
    _signalBus->Fire<Signals::UpdateDailyTaskListSignal>();
    return true;
}

void AchievementsObserver::ResetDailyTasks() {
    _dataService->SetLong(TaskAndAchievementsUtility::DAILY_TASKS_COMPLETED, 0);
    auto& tasks = _dataService->GetTasks()->TaskCollection.List();
    // Eternal tasks keep their progress. A daily record left here would go on taking the steps of
    // its kind, since Advance stops at the first match.
    std::erase_if(tasks, [](const auto& task) { return task->taskTimeSpan == TaskTimeSpan::DAY; });
    CreateDailyTasks();
    _dataService->UpdateTaskCollectionData();
    _utility->SetDailyPrizeClaimed(false);
    // With the time stored, the next RenewIfDue finds nothing due; otherwise each event would wipe
    // the daily progress again.
    _utility->InitLastTime();
}

void AchievementsObserver::CreateTasks() {
    CreateDailyTasks();
    CreateEternalTasks();
    _dataService->UpdateTaskCollectionData();
}

void AchievementsObserver::CreateDailyTasks() {
    _dataService->SetLong(TaskAndAchievementsUtility::DAILY_TASKS_COMPLETED, 0);
    for (const TaskInformation* row : _taskSetup->GetDailyTasks()) Append(*row, false);
}

void AchievementsObserver::CreateEternalTasks() {
    for (const TaskInformation* row : _taskSetup->GetEternalTasks()) Append(*row, true);
}

// Adds to the collection in memory only; the callers write it after the last row.
void AchievementsObserver::Append(const TaskInformation& row, bool eternal) {
    auto task = std::make_shared<DAO::TaskInfo>();
    task->type = row.GetTaskType();
    task->taskGroup = row.GetTaskGroup();
    task->taskTimeSpan = row.GetTaskTimeSpan();
    task->isCompleted = false;
    task->progress = 0;
    task->prizeType = row.GetPrizeInfo().GetPrizeType();
    task->prizeAmount = row.GetPrizeInfo().GetPrizeAmount();
    task->prizeTaken = false;
    task->completeValue = row.GetStartCompleteTaskValue();
    task->activateTime = engine::DateTime::UtcNow().Ticks();
    task->currentIndex = 0;
    if (eternal) {
        task->CompleteValueCoefficient = row.CompleteValueCoefficient();
        task->PrizeCoefficient = row.PrizeAmountCoefficient();
    }
    _dataService->GetTasks()->TaskCollection.push_back(std::move(task));
}

// The renewal comes first so that an event after the day has passed counts towards the new tasks,
// not the old ones. It also happens during the tutorial, when nothing is counted.
bool AchievementsObserver::Counting() {
    RenewIfDue();
    if (!_dataService->GetTutorialStepComplete(Tutorial::TutorialStepType::MAIN_TUTORIAL_END)) return false;
    _signalBus->Fire<Signals::AchieveSignal>();
    return true;
}

// Touches only the first record of the kind and ignores the event once that one is completed. With
// completeValue 3, the third step takes progress from 2 to 3, marks the task completed and sends
// one analytics event. The caller has to write the collection.
void AchievementsObserver::Advance(TaskType type) {
    for (auto& task : _dataService->GetTasks()->TaskCollection) {
        if (task->type != type) continue;
        if (task->isCompleted) return;
        if (++task->progress == task->completeValue) {
            task->isCompleted = true;
            _analytics->SendEvent(task->taskTimeSpan == TaskTimeSpan::ETERNAL ? "acjievement_complete"
                                                                              : "daily_complete");
        }
        return;
    }
}

void AchievementsObserver::OnTakeCard(const TakeCardSignal& signal) {
    // Counting stands first for its side effects: a card below level 2 can still renew due tasks
    // and fire AchieveSignal, but advances nothing.
    if (!Counting() || signal.CardLevel < 2) return;
    if (auto kind = RankTakenKind(signal.CardLevel)) Advance(*kind);
    if (!IsOwnedKind(signal)) Advance(TaskType::CARDS_OPENED);
    if (signal.FromMegre) {
        Advance(TaskType::MERGE_2_CARDS);
        Advance(TaskType::CARDS_MERGED);
    }
    _dataService->UpdateTaskCollectionData();
}

// Searches the collections and also the separately stored battle cards and bath. A signal with
// both types NONE counts as not owned.
bool AchievementsObserver::IsOwnedKind(const TakeCardSignal& signal) {
    using SetupsScript::BathType;
    using SetupsScript::WeaponType;
    if (signal.WeaponType != WeaponType::NONE) {
        for (const auto& card : _dataService->GetCardCollectionData()->Collection)
            if (card->WeaponType == signal.WeaponType) return true;
        for (const auto& card : _dataService->GetBattleCardInfoData()->CardInfos)
            if (card->WeaponType == signal.WeaponType) return true;
    }
    if (signal.BathType != BathType::NONE) {
        for (const auto& bath : _dataService->GetBathCollection()->BathDatas)
            if (bath->VorrelBathType == signal.BathType) return true;
        if (_dataService->GetBathData()->VorrelBathType == signal.BathType) return true;
    }
    return false;
}

void AchievementsObserver::OnBattleEnd(const BattleEndSignal& signal) {
    if (!Counting()) return;
    Advance(TaskType::PLAY_3_BATTLE);
    Advance(TaskType::BATTLES_PLAYED);
    // A won boss battle steps six kinds, another won battle five, a lost one two.
    if (signal.IsWin) {
        Advance(TaskType::BATTLES_WIN);
        Advance(TaskType::WIN_1_BATTLE);
        Advance(TaskType::WIN_3_BATTLE);
        if (signal.IsBoss) Advance(TaskType::BOSS_WIN);
    }
    _dataService->UpdateTaskCollectionData();
}

void AchievementsObserver::OnChestOpened(const ChestOpenedSignal& signal) {
    if (!Counting()) return;
    using Chests::ChestType;
    std::optional<TaskType> kind;
    switch (signal.ChestType) {
    case ChestType::MINI: kind = TaskType::SMALL_CHEST_OPENED; break;
    case ChestType::MEDIUM: kind = TaskType::MEDIUM_SCEST_OPENED; break;
    case ChestType::MEGA: kind = TaskType::MEGA_CHEST_OPENED; break;
    case ChestType::GIGA: kind = TaskType::GIGA_CHEST_OPENED; break;
    default: break; // the free daily chest counts nothing
    }
    // Without a kind nothing advances, not even OPEN_1_CHEST, though AchieveSignal has already
    // been fired.
    if (kind) {
        Advance(*kind);
        Advance(TaskType::OPEN_1_CHEST);
    }
    _dataService->UpdateTaskCollectionData();
}

void AchievementsObserver::OnChestTaken() {
    if (!Counting()) return;
    Advance(TaskType::TAKE_1_CHEST);
    _dataService->UpdateTaskCollectionData();
}

} // namespace App::Achievements
