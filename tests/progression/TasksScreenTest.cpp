/*
 * Plays the tasks screen in the garage by firing game signals, tapping through a script and moving
 * the clock, then compares what is shown with what is stored. The path runs from a completed task
 * through its claim to the daily set, the streak and the renewal a day later. Completed and
 * collected are separate states: a signal completes a task, while a tap on its row collects the
 * prize and moves the set forward. The order of the rows is tested apart from the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/tasks/AchievementDialog.h"
#include "progression/tasks/DailyTaskCheckPoint.h"
#include "progression/tasks/DailyTaskProgress.h"
#include "progression/tasks/PrizeNoticeDialog.h"
#include "progression/tasks/TaskView.h"
#include "tests/garage/GarageGame.h"

using namespace App::Achievements;

namespace {

constexpr double DAY_SECONDS = 24 * 3600;

// A player past the tutorial with a small deck, in the garage; the tasks screen opens from the top
// panel's button as a player would open it.
class TasksScreen : public garage_test::GarageGame {
protected:
    TasksScreen() {
        Prepare(2, 0);
        Start();
    }

    int64_t Money() { return Data().GetVorrelData()->DefaultMoney; }
    // Zero also stands for a kind that has no row yet.
    int Chests(App::Chests::ChestType type) {
        for (const auto& chest : Data().GetChestCollectionData()->ChestCollection)
            if (chest->type == type) return chest->chestAmount;
        return 0;
    }
    std::vector<nlohmann::ordered_json> EventsNamed(const std::string& name) {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& event : sdk::AnalyticsSdk::Instance().Delivered())
            if (event["event"] == name) found.push_back(event);
        return found;
    }
    // Returns the stored task objects themselves, not copies. Holding them keeps the old ones
    // alive after a renewal, so tests can compare by pointer and tell new tasks from reset ones.
    std::vector<std::shared_ptr<App::DAO::TaskInfo>> Daily() {
        std::vector<std::shared_ptr<App::DAO::TaskInfo>> daily;
        for (const auto& task : Data().GetTasks()->TaskCollection)
            if (task->taskTimeSpan == TaskTimeSpan::DAY) daily.push_back(task);
        return daily;
    }
    // What completes every daily kind of the catalogue: three won battles, a chest opened, a chest
    // won and a merge.
    void PlayADay() {
        for (int i = 0; i < 3; ++i) Bus().Fire(BattleEndSignal{true, false});
        Bus().Fire(ChestOpenedSignal{App::Chests::ChestType::MINI});
        Bus().Fire<ChestTakenSignal>();
        Bus().Fire(TakeCardSignal{2, true, App::SetupsScript::WeaponType::BRUSH});
    }
    // The wait gives the dialog time to appear. The result is null if it did not, so callers that
    // use it check first.
    AchievementDialog* OpenScreen() {
        Play("tap AchievementsButton\nwait 0.5\n");
        return engine::GameObject::FindObjectOfType<AchievementDialog>();
    }
    // Taps the claim button of the shown row of that task.
    void Claim(const std::shared_ptr<App::DAO::TaskInfo>& task) {
        for (auto* row : engine::GameObject::FindObjectsOfType<TaskView>())
            if (row->Shown() == task) {
                // A failed check here leaves only this helper; the calling test runs on.
                ASSERT_TRUE(row->completeTaskButton->Owner().ActiveInHierarchy());
                // The tap script finds its target by name, so the button of this row is renamed
                // just before the tap.
                row->completeTaskButton->Owner().SetName("ClaimThis");
                Play("tap ClaimThis\nwait 0.2\n");
                return;
            }
        FAIL() << "no row shows " << engine::EnumName(task->type);
    }
    std::string CountdownText() {
        return engine::GameObject::Find("Countdown")->FindChild("Label")->GetComponent<engine::Text>()->GetText();
    }
    std::vector<DailyTaskCheckPoint*> Checkpoints() {
        return engine::GameObject::FindObjectOfType<DailyTaskProgress>()->dailyTaskCheckpoints;
    }
};

} // namespace

TEST_F(TasksScreen, APlayersDayCompletesTheSetMovesTheStreakAndTheNextDayBringsNewTasks) {
    PlayADay();
    for (const auto& task : Daily()) EXPECT_TRUE(task->isCompleted) << engine::EnumName(task->type);

    auto* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentFilter(), TaskFilterType::DAILY);
    ASSERT_EQ(screen->Shown().size(), 3u);
    // All three tasks are completed but none is collected, and the progress counts collected ones.
    // The set prize stays locked for the same reason.
    EXPECT_EQ(screen->dailyTasksProgressText->GetText(), "0/3");
    EXPECT_FALSE(engine::GameObject::Find("TakeSetPrize")->GetComponent<engine::Button>()->Interactable());

    const auto daily = Daily();
    for (size_t i = 0; i < daily.size(); ++i) {
        // Taken anew before each claim, since the previous claim may have changed them.
        const int64_t money = Money();
        // Small and medium chests are added together, so the check holds whichever of the two a
        // task pays.
        const int chests = Chests(App::Chests::ChestType::MINI) + Chests(App::Chests::ChestType::MEDIUM);
        Claim(daily[i]);
        EXPECT_TRUE(daily[i]->prizeTaken);
        // Claiming trades one flag for the other: a collected task no longer counts as completed.
        EXPECT_FALSE(daily[i]->isCompleted);
        if (daily[i]->prizeType == PrizeType::MONEY) EXPECT_EQ(Money(), money + daily[i]->prizeAmount);
        else EXPECT_EQ(Chests(App::Chests::ChestType::MINI) + Chests(App::Chests::ChestType::MEDIUM), chests + 1);
        EXPECT_EQ(screen->dailyTasksProgressText->GetText(), std::to_string(i + 1) + "/3");
        // The event for the whole set comes with the third claim, at index 2, and not before.
        EXPECT_EQ(EventsNamed("daily-all_collect").size(), i == 2 ? 1u : 0u);
    }
    EXPECT_EQ(EventsNamed("daily_collect").size(), 3u);
    EXPECT_EQ(EventsNamed("daily-all_collect").front()["properties"]["day count"], 1);
    EXPECT_EQ(Data().GetLong("DailyTasksClaimed"), 1);
    // Collected rows stay, with their mark and no button.
    ASSERT_EQ(screen->Shown().size(), 3u);
    for (auto* row : engine::GameObject::FindObjectsOfType<TaskView>()) {
        EXPECT_TRUE(row->taskComleted->ActiveInHierarchy());
        EXPECT_FALSE(row->title->GetText().empty()) << "the title is translated";
        EXPECT_FALSE(row->completeTaskButton->Owner().ActiveInHierarchy());
    }
    // The streak bar: the first set is done, and the set prize can be taken.
    auto checkpoints = Checkpoints();
    EXPECT_TRUE(checkpoints[0]->notification->ActiveInHierarchy());
    // The bar after a checkpoint shows progress towards the next set. The first set has just ended
    // and none of the second is collected, so it is empty.
    EXPECT_FLOAT_EQ(checkpoints[0]->fullBar->FillAmount(), 0);
    EXPECT_FALSE(checkpoints[1]->notification->ActiveInHierarchy());
    auto* take = engine::GameObject::Find("TakeSetPrize")->GetComponent<engine::Button>();
    EXPECT_TRUE(take->Interactable());
    EXPECT_EQ(Data().GetLong("DailyTaskReadyToClime"), 1);

    const int64_t money = Money();
    Play("tap TakeSetPrize\nwait 0.2\n");
    EXPECT_EQ(Money(), money + 100); // the streak's first prize
    EXPECT_FALSE(take->Interactable());
    EXPECT_EQ(Data().GetLong("DailyPrizeCLaimed"), 1);
    EXPECT_EQ(Data().GetLong("DailyTaskReadyToClime"), 0);
    // The second tap lands on a disabled button and must leave the money as it was.
    Play("tap TakeSetPrize\nwait 0.2\n");
    EXPECT_EQ(Money(), money + 100) << "taken once";

    // A day later, with the screen open on the achievements, the countdown renews the tasks.
    Play("tap TabEternal\nwait 0.2\n");
    EXPECT_EQ(screen->CurrentFilter(), TaskFilterType::ETERNAL);
    // Moving the clock alone runs no frames; the second that follows lets the countdown see that
    // the day is over.
    _engine->Clock().AdvanceSeconds(DAY_SECONDS);
    _engine->RunSeconds(1);
    // The renewal brings the screen back to the daily tab, though the achievements were open.
    EXPECT_EQ(screen->CurrentFilter(), TaskFilterType::DAILY);
    const auto renewed = Daily();
    ASSERT_EQ(renewed.size(), 3u);
    for (const auto& task : renewed) {
        // Different objects, so the tasks were replaced and not merely reset.
        EXPECT_EQ(std::find(daily.begin(), daily.end(), task), daily.end());
        EXPECT_EQ(task->progress, 0);
        EXPECT_FALSE(task->prizeTaken);
    }
    EXPECT_EQ(screen->Shown(), AchievementDialog::SortTasks(renewed));
    EXPECT_EQ(screen->dailyTasksProgressText->GetText(), "0/3");
    EXPECT_EQ(CountdownText().substr(0, 3), "23:") << "the countdown starts again for a day";
    // The new day clears the mark of the taken set prize but keeps the streak, which still counts
    // one finished set.
    EXPECT_EQ(Data().GetLong("DailyPrizeCLaimed"), 0);
    EXPECT_EQ(Data().GetLong("DailyTasksClaimed"), 1);

    Data().GetData(); // what the screen changed is stored
    EXPECT_EQ(Data().GetLong("DailyTasksClaimed"), 1);
}

TEST_F(TasksScreen, AnAchievementCountsAgainTowardsALargerTargetForALargerPrize) {
    // Five wins reach the first target of this achievement; the wins also count for daily tasks,
    // which this test leaves uncollected.
    for (int i = 0; i < 5; ++i) Bus().Fire(BattleEndSignal{true, false});
    std::shared_ptr<App::DAO::TaskInfo> wins;
    for (const auto& task : Data().GetTasks()->TaskCollection)
        if (task->type == TaskType::BATTLES_WIN) wins = task;
    ASSERT_TRUE(wins && wins->isCompleted); // 5 of 5, growing by 5 and by 30 money

    auto* screen = OpenScreen();
    Play("tap TabEternal\nwait 0.2\n");
    ASSERT_EQ(screen->CurrentFilter(), TaskFilterType::ETERNAL);
    // The streak and the set progress belong to the daily tasks and are hidden on this tab.
    EXPECT_FALSE(screen->dailyTaskProgress->Owner().ActiveInHierarchy());
    EXPECT_FALSE(screen->dailyTasksProgressBar->ActiveInHierarchy());
    EXPECT_EQ(screen->Shown().front()->isCompleted, true) << "completed rows come first";

    const int64_t money = Money();
    Claim(wins);
    // The claim pays the current 60 first and only then raises the prize to 60 + 30 = 90 and the
    // target to 5 + 5 = 10, with progress back at zero.
    EXPECT_EQ(Money(), money + 60);
    EXPECT_EQ(wins->progress, 0);
    EXPECT_EQ(wins->completeValue, 10);
    EXPECT_EQ(wins->prizeAmount, 90);
    EXPECT_FALSE(wins->isCompleted);
    EXPECT_EQ(EventsNamed("achievement_collect").size(), 1u);
    EXPECT_TRUE(EventsNamed("daily-all_collect").empty());
    EXPECT_EQ(Data().GetLong("Daily_tasks_completed"), 0) << "an achievement is not a daily task";

    // The next win counts from the start towards the new target: 1 of 10.
    Bus().Fire(BattleEndSignal{true, false});
    EXPECT_EQ(wins->progress, 1);
}

TEST_F(TasksScreen, TheStreakBarShowsTheCompletedSetsAndTheFinalCheckpointPaysAndRestartsTheStreak) {
    // Two finished sets and one task of the third, written before the screen opens so that the bar
    // is drawn from them. That fills the first bar, leaves the second at 1/3 and keeps the rest
    // empty.
    Data().SetLong("DailyTasksClaimed", 2);
    Data().SetLong("Daily_tasks_completed", 1);
    OpenScreen();
    auto checkpoints = Checkpoints();
    ASSERT_EQ(checkpoints.size(), 5u);
    EXPECT_TRUE(checkpoints[0]->notification->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(checkpoints[0]->fullBar->FillAmount(), 1);
    EXPECT_TRUE(checkpoints[1]->notification->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(checkpoints[1]->fullBar->FillAmount(), 1.0f / 3);
    EXPECT_EQ(checkpoints[1]->icon->Sprite(), checkpoints[1]->readySprite);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_FALSE(checkpoints[i]->notification->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(checkpoints[i]->fullBar->FillAmount(), 0);
    }
    EXPECT_FALSE(checkpoints[4]->readyEffect->ActiveInHierarchy());
    // The screen shows the prize of the set being played, the third.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<AchievementDialog>()->allDailyTasksPrize->GetText(), "200");

    // The final checkpoint is tapped early on purpose: with two sets done it must neither pay nor
    // show a notice.
    checkpoints[4]->icon->Owner().SetName("FinalCheckpoint");
    Play("tap FinalCheckpoint\nwait 0.2\n");
    EXPECT_EQ(Chests(App::Chests::ChestType::GIGA), 0) << "not ready yet";
    EXPECT_EQ(engine::GameObject::FindObjectOfType<PrizeNoticeDialog>(), nullptr);

    // The fifth set's third task is collected.
    Data().SetLong("DailyTasksClaimed", 5);
    // The screen is already open, so the bar learns of the fifth set through this signal; the
    // stored streak is set first to the same 5.
    Bus().Fire(App::Signals::DailyTasksCompleteSignal{3, 5});
    EXPECT_TRUE(checkpoints[4]->readyEffect->ActiveInHierarchy());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DailyTaskCheckPoint::FINAL_PRIZE_IS_READY), 1);
    checkpoints[0]->icon->Owner().SetName("FirstCheckpoint");
    Play("tap FirstCheckpoint\nwait 0.2\n");
    EXPECT_EQ(Data().GetLong("DailyTasksClaimed"), 5) << "only the final checkpoint pays";

    int slotRefreshes = 0;
    Bus().Subscribe<App::Signals::UpdateChestSlotsSignal>([&] { ++slotRefreshes; });
    Play("tap FinalCheckpoint\nwait 0.2\n");
    EXPECT_EQ(Chests(App::Chests::ChestType::GIGA), 1);
    // The chest is announced once, so the slots can show it without reopening the scene.
    EXPECT_EQ(slotRefreshes, 1);
    EXPECT_FALSE(checkpoints[4]->readyEffect->ActiveInHierarchy());
    // Paying restarts the streak from zero and drops the ready mark, which is why the last tap of
    // this test gives nothing more.
    EXPECT_EQ(Data().GetLong("DailyTasksClaimed"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DailyTaskCheckPoint::FINAL_PRIZE_IS_READY), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DailyTaskCheckPoint::FINAL_PRIZE_CLAIMED), 1);
    auto* notice = engine::GameObject::FindObjectOfType<PrizeNoticeDialog>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->prizeAmountText->GetText(), "1");
    EXPECT_EQ(notice->prizeImage->Sprite(), "Prizes/GIGA_CHEST");
    notice->okButton->Owner().SetName("NoticeOk");
    Play("tap NoticeOk\nwait 0.5\n");
    // The notice has to be gone before the checkpoint is tapped again.
    EXPECT_EQ(engine::GameObject::FindObjectOfType<PrizeNoticeDialog>(), nullptr);
    Play("tap FinalCheckpoint\nwait 0.2\n");
    EXPECT_EQ(Chests(App::Chests::ChestType::GIGA), 1) << "paid once";
}

TEST_F(TasksScreen, TasksWhoseDayPassedWhileTheGameStayedOpenAreRenewedWhenTheScreenOpens) {
    const auto daily = Daily();
    // Thirty hours is six past the renewal. The new day is counted from the opening of the screen,
    // so the countdown starts near 24 hours; on the old schedule it would show about 18.
    _engine->Clock().AdvanceSeconds(30 * 3600);
    auto* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // None of the old objects may remain among the daily tasks.
    for (const auto& task : Daily()) EXPECT_EQ(std::find(daily.begin(), daily.end(), task), daily.end());
    EXPECT_EQ(screen->Shown(), AchievementDialog::SortTasks(Daily()));
    // The countdown shows the new day: 24 hours less the moments since.
    EXPECT_EQ(CountdownText().substr(0, 3), "23:") << CountdownText();
}

TEST(TasksSortTest, CompletedFirstThenByProgressThenNewestFirst) {
    // Sets only the three fields the order depends on or is checked by; the rest keep their
    // defaults.
    auto task = [](TaskType type, bool completed, int progress) {
        auto info = std::make_shared<App::DAO::TaskInfo>();
        info->type = type;
        info->isCompleted = completed;
        info->progress = progress;
        return info;
    };
    // The list runs from oldest to newest. The completed tasks lead with progress 3 before 1, then
    // come the open ones with 2, 1, 1 and 0. The two with progress 1 tie, and OPEN_1_CHEST goes
    // before WIN_1_BATTLE because it was stored later.
    const std::vector<std::shared_ptr<App::DAO::TaskInfo>> stored = {
        task(TaskType::WIN_1_BATTLE, false, 1), task(TaskType::PLAY_3_BATTLE, true, 3),
        task(TaskType::WIN_3_BATTLE, false, 2), task(TaskType::OPEN_1_CHEST, false, 1),
        task(TaskType::TAKE_1_CHEST, true, 1),  task(TaskType::MERGE_2_CARDS, false, 0)};
    std::vector<TaskType> order;
    for (const auto& info : AchievementDialog::SortTasks(stored)) order.push_back(info->type);
    EXPECT_EQ(order, (std::vector<TaskType>{TaskType::PLAY_3_BATTLE, TaskType::TAKE_1_CHEST, TaskType::WIN_3_BATTLE,
                                            TaskType::OPEN_1_CHEST, TaskType::WIN_1_BATTLE, TaskType::MERGE_2_CARDS}));
}

TEST_F(TasksScreen, TheSetPrizeShownAndItsButtonFollowTheStoredDay) {
    struct Case {
        const char* name;
        // In order: finished sets in the streak, tasks collected today, set prize taken, set prize
        // ready.
        int64_t claimed, collected, taken, ready;
        const char* prize;
        bool interactable;
    };
    // During a set the prize is that of the set being played: two finished sets show the third
    // prize, 200. Once all three tasks are collected the finished set's own prize stays, so one
    // finished set shows the first, 100. After a restart that number would be 0 - 1 = -1, which
    // gives the last prize, 1. The fourth row shows that the ready mark alone does not unlock the
    // button while only two tasks are collected.
    const Case cases[] = {
        {"playing the third set", 2, 1, 0, 0, "200", false},
        {"the first set done, its prize taken", 1, 3, 1, 0, "100", false},
        {"the first set done, its prize waiting", 1, 3, 0, 1, "100", true},
        {"two collected, an earlier set's prize never taken", 1, 2, 0, 1, "100", false},
        {"the final prize restarted the streak the same day", 0, 3, 1, 0, "1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All four values are written before the screen opens, so that it is built from them.
        Data().SetLong("DailyTasksClaimed", c.claimed);
        Data().SetLong("Daily_tasks_completed", c.collected);
        Data().SetLong("DailyPrizeCLaimed", c.taken);
        Data().SetLong("DailyTaskReadyToClime", c.ready);
        auto* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->allDailyTasksPrize->GetText(), c.prize);
        EXPECT_EQ(engine::GameObject::Find("TakeSetPrize")->GetComponent<engine::Button>()->Interactable(),
                  c.interactable);
        // The old dialog must be fully gone before the next case; otherwise the lookup could
        // return it with the previous values.
        screen->Hide();
        _engine->RunSeconds(0.5);
        ASSERT_EQ(engine::GameObject::FindObjectOfType<AchievementDialog>(), nullptr);
    }
}
