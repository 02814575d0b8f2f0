/*
 * Tests how the achievements observer makes, renews and counts tasks. Each test starts an observer
 * on a shared data world with a fixed catalogue, fires signals for battles, cards and chests on
 * the bus, and reads the progress back from the stored tasks. Counting needs the main tutorial to
 * be complete, so tests of counting call Count first. Another start of the game is played by
 * setting up a further observer on the same data, and the text under FirstTaskInit decides whether
 * that start renews the daily tasks.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "core/Signals.h"
#include "engine/Log.h"
#include "engine/assets/JsonFields.h"
#include "engine/text/DateTime.h"
#include "progression/AchievementsObserver.h"
#include "progression/TaskSetup.h"
#include "tests/progression/ProgressionTestWorld.h"

using namespace App::Achievements;
using App::Tutorial::TutorialStepType;
using Strings = std::vector<std::string>;

namespace {

// One catalogue row in the JSON form that the setup reads. Each task pays 30 MONEY from a list of
// one prize. A targetStep of 3 gives a complete value coefficient of 3 and a prize coefficient of
// 30; the default 0 leaves both at zero.
nlohmann::json Row(const std::string& type, const std::string& span, int target, int targetStep = 0) {
    return {{"_taskGroup", "BATTLE_END"},
            {"_type", type},
            {"_timeSpan", span},
            {"_defaultPrize", {{{"_prize", "MONEY"}, {"_amount", 30}, {"_prizeIcon", "Prizes/MONEY"}}}},
            {"_startCompleteValue", target},
            {"_descriptionKey", "task"},
            {"_taskIcon", "Tasks/" + type},
            {"_taskPropability", 1.0},
            {"_completeValueCoefficient", targetStep},
            {"_prizeAmountCoefficient", targetStep * 10}};
}

// Three daily kinds, so every draw takes all three, and achievements for every counted family.
TaskSetup Catalogue() {
    // Three DAY rows and nine ETERNAL rows make the twelve tasks that the size checks expect. The
    // targets matter too: BATTLES_PLAYED completes at 2, while the other achievements need 5,
    // which keeps their completion events out of the tests.
    TaskSetup setup;
    engine::ReadValue(
        {{"tasks",
          {Row("WIN_1_BATTLE", "DAY", 1), Row("PLAY_3_BATTLE", "DAY", 3), Row("TAKE_1_CHEST", "DAY", 1),
           Row("BATTLES_PLAYED", "ETERNAL", 2, 3), Row("BATTLES_WIN", "ETERNAL", 5), Row("BOSS_WIN", "ETERNAL", 5),
           Row("CARDS_OPENED", "ETERNAL", 5), Row("CARDS_2_RANK_TAKEN", "ETERNAL", 5),
           Row("MERGE_2_CARDS", "ETERNAL", 5), Row("CARDS_MERGED", "ETERNAL", 5),
           Row("SMALL_CHEST_OPENED", "ETERNAL", 5), Row("OPEN_1_CHEST", "ETERNAL", 5)}}},
        setup);
    return setup;
}

// The observers are declared last and so destroyed first, before the world and the catalogue they
// were given.
class AchievementsObserverTest : public ::testing::Test {
protected:
    // Each call stands for one start of the game on the data left by earlier starts. Earlier
    // observers stay in the list, and a returned reference remains good when the list grows,
    // because the list holds pointers.
    AchievementsObserver& SetUpObserver() {
        _observers.push_back(std::make_unique<AchievementsObserver>());
        _observers.back()->Setup(_world.data, _world.bus, _catalogue, _world.analytics);
        return *_observers.back();
    }
    // Gives the first task of the type, or null. Tests keep the returned pointer across a renewal:
    // the old task stays alive through it, so a different address proves that a new task was made.
    std::shared_ptr<App::DAO::TaskInfo> Task(TaskType type) {
        for (auto& task : _world.data.GetTasks()->TaskCollection)
            if (task->type == type) return task;
        return nullptr;
    }
    // A missing task gives -1, which cannot be mistaken for a task with no progress.
    int Progress(TaskType type) { return Task(type) ? Task(type)->progress : -1; }
    // Writes local time in the device's culture, the form the observer itself stores. A negative
    // age gives a time in the future.
    void StoreMadeAgo(engine::TimeSpan age) {
        _world.data.SetString("FirstTaskInit",
                              (engine::DateTime::Now() - age).ToString("G", engine::Culture::Device()));
    }
    void Count() { _world.data.SetTutorialStepComplete(TutorialStepType::MAIN_TUTORIAL_END); }

    ProgressionTest::World _world;
    TaskSetup _catalogue = Catalogue();
    std::vector<std::unique_ptr<AchievementsObserver>> _observers;
};

} // namespace

TEST_F(AchievementsObserverTest, TheFirstStartMakesTheDailyTasksAndTheAchievements) {
    SetUpObserver();
    const auto& tasks = _world.data.GetTasks()->TaskCollection;
    ASSERT_EQ(tasks.size(), 12u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(tasks[i]->taskTimeSpan, TaskTimeSpan::DAY);
    EXPECT_EQ(tasks[3]->type, TaskType::BATTLES_PLAYED); // achievements in catalogue order after the dailies
    EXPECT_EQ(tasks[3]->CompleteValueCoefficient, 3);
    EXPECT_EQ(tasks[3]->PrizeCoefficient, 30);
    EXPECT_EQ(Task(TaskType::PLAY_3_BATTLE)->completeValue, 3);
    EXPECT_EQ(Task(TaskType::PLAY_3_BATTLE)->prizeType, PrizeType::MONEY);
    EXPECT_EQ(Task(TaskType::PLAY_3_BATTLE)->prizeAmount, 30);
    // Exact equality in ticks relies on the clock standing still between the set up and this line.
    // This time is in UTC, while the text under FirstTaskInit is local time.
    EXPECT_EQ(Task(TaskType::PLAY_3_BATTLE)->activateTime, engine::DateTime::UtcNow().Ticks());
    EXPECT_EQ(_world.data.GetLong("Daily_tasks_completed"), 0);

    const std::string made = _world.data.GetString("FirstTaskInit"); // the device's general form, en-US
    EXPECT_EQ(made, engine::DateTime::Now().ToString("G", engine::Culture::Get("en-US")));
    // Shows that the two cultures write this moment differently, so the check above really tells
    // which one was used.
    EXPECT_NE(made, engine::DateTime::Now().ToString("G", engine::Culture::Invariant()));

    _world.data.GetData(); // written to the store
    EXPECT_EQ(_world.data.GetTasks()->TaskCollection.size(), 12u);
}

TEST_F(AchievementsObserverTest, ALaterStartRenewsTheDailyTasksOnlyAfterAWholeDay) {
    SetUpObserver();
    Task(TaskType::PLAY_3_BATTLE)->progress = 2;
    Task(TaskType::BATTLES_WIN)->progress = 4;
    _world.data.SetLong("DailyPrizeCLaimed", 1);
    _world.data.SetLong("DailyTasksClaimed", 2);
    _world.data.SetLong("DailyTaskReadyToClime", 1);

    struct Case {
        engine::TimeSpan age;
        bool renewed;
    };
    // One minute short of a day keeps the tasks and exactly one day renews them, so the limit is
    // inclusive. The renewing case comes last because the checks after the loop look at its
    // result.
    const Case cases[] = {{engine::TimeSpan(0, 23, 59, 0), false},
                          {engine::TimeSpan(-3, 0, 0, 0), false}, // the device clock was set back
                          {engine::TimeSpan(1, 0, 0, 0), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age.TotalDays());
        // Taken again on each pass, so the comparison is with the task that was there just before
        // this start.
        auto daily = Task(TaskType::PLAY_3_BATTLE);
        StoreMadeAgo(c.age);
        SetUpObserver();
        EXPECT_EQ(Task(TaskType::PLAY_3_BATTLE) != daily, c.renewed);
    }
    EXPECT_EQ(Progress(TaskType::PLAY_3_BATTLE), 0);
    EXPECT_EQ(Progress(TaskType::BATTLES_WIN), 4); // achievements stay
    EXPECT_EQ(_world.data.GetTasks()->TaskCollection.size(), 12u);
    // Renewal clears this one flag and leaves the next two counters as they were set above.
    EXPECT_EQ(_world.data.GetLong("DailyPrizeCLaimed"), 0);
    EXPECT_EQ(_world.data.GetLong("DailyTasksClaimed"), 2);
    EXPECT_EQ(_world.data.GetLong("DailyTaskReadyToClime"), 1);
    EXPECT_EQ(_world.data.GetString("FirstTaskInit"), engine::DateTime::Now().ToString("G", engine::Culture::Device()));
}

// With no readable time the age cannot be known, so the observer renews and logs it. Storing a
// fresh time lets the next start measure from now.
TEST_F(AchievementsObserverTest, AnUnreadableTimeRenewsTheDailyTasksAndStoresAFreshOne) {
    SetUpObserver();
    auto daily = Task(TaskType::WIN_1_BATTLE);
    _world.data.SetString("FirstTaskInit", "");
    // The capture has to be in place before the second start, as that is when the message is
    // logged.
    engine::Log::Capture capture;
    SetUpObserver();
    EXPECT_NE(Task(TaskType::WIN_1_BATTLE), daily);
    EXPECT_TRUE(capture.Contains("cannot be read"));
    EXPECT_EQ(_world.data.GetString("FirstTaskInit"), engine::DateTime::Now().ToString("G", engine::Culture::Device()));
}

TEST_F(AchievementsObserverTest, NothingCountsBeforeTheMainTutorialIsComplete) {
    SetUpObserver();
    int achieved = 0;
    // Counts every announced step of progress, whichever task it belongs to.
    _world.bus.Subscribe<App::Signals::AchieveSignal>([&] { ++achieved; });
    _world.bus.Fire(BattleEndSignal{true, true});
    _world.bus.Fire(TakeCardSignal{3, true, App::SetupsScript::WeaponType::MOP});
    _world.bus.Fire(ChestOpenedSignal{App::Chests::ChestType::MINI});
    _world.bus.Fire<ChestTakenSignal>();
    EXPECT_EQ(achieved, 0);
    for (const auto& task : _world.data.GetTasks()->TaskCollection) EXPECT_EQ(task->progress, 0);

    // The observer is not set up again, so it must check the tutorial when a signal arrives, not
    // once at the start.
    Count();
    _world.bus.Fire<ChestTakenSignal>();
    EXPECT_EQ(achieved, 1);
    EXPECT_EQ(Progress(TaskType::TAKE_1_CHEST), 1);
}

TEST_F(AchievementsObserverTest, BattlesCountAsPlayedThenWonThenBossWins) {
    SetUpObserver();
    Count();
    // The first value of the signal is whether the battle was won, the second whether it was a
    // boss battle.
    _world.bus.Fire(BattleEndSignal{false, true}); // a lost boss battle is only played
    EXPECT_EQ(Progress(TaskType::PLAY_3_BATTLE), 1);
    EXPECT_EQ(Progress(TaskType::BATTLES_PLAYED), 1);
    EXPECT_EQ(Progress(TaskType::BATTLES_WIN), 0);
    EXPECT_EQ(Progress(TaskType::BOSS_WIN), 0);
    EXPECT_TRUE(_world.analytics.events.empty());

    // This second battle takes BATTLES_PLAYED to its target of 2 and WIN_1_BATTLE to its target of
    // 1. The played tasks are counted first, so the achievement's event comes before the daily
    // one.
    _world.bus.Fire(BattleEndSignal{true, true});
    EXPECT_EQ(Progress(TaskType::WIN_1_BATTLE), 1);
    EXPECT_EQ(Progress(TaskType::BATTLES_WIN), 1);
    EXPECT_EQ(Progress(TaskType::BOSS_WIN), 1);
    EXPECT_TRUE(Task(TaskType::WIN_1_BATTLE)->isCompleted);
    EXPECT_TRUE(Task(TaskType::BATTLES_PLAYED)->isCompleted);
    EXPECT_EQ(_world.analytics.events, (Strings{"acjievement_complete", "daily_complete"}));

    // A completed task counts no more, and one past its target never completes again.
    Task(TaskType::WIN_1_BATTLE)->isCompleted = false; // its prize was collected
    _world.analytics.events.clear();
    // BATTLES_PLAYED is complete and stays at 2. WIN_1_BATTLE goes from 1 to 2, past its target of
    // 1, and so does not complete. PLAY_3_BATTLE reaches 3 and sends the one event.
    _world.bus.Fire(BattleEndSignal{true, false});
    EXPECT_EQ(Progress(TaskType::BATTLES_PLAYED), 2);
    EXPECT_EQ(Progress(TaskType::WIN_1_BATTLE), 2);
    EXPECT_FALSE(Task(TaskType::WIN_1_BATTLE)->isCompleted);
    EXPECT_EQ(_world.analytics.events, Strings{"daily_complete"}); // only the third played battle

    _world.data.GetData(); // each counted event is written
    EXPECT_EQ(Progress(TaskType::PLAY_3_BATTLE), 3);
}

TEST_F(AchievementsObserverTest, CardsCountByLevelNewKindAndMerge) {
    using App::SetupsScript::WeaponType;
    SetUpObserver();
    Count();
    // BRUSH is put into the collection without a signal, so it is owned but nothing has been
    // counted for it.
    auto owned = std::make_shared<App::Cards::CardInfo>();
    owned->WeaponType = WeaponType::BRUSH;
    owned->Level = 1;
    _world.data.GetCardCollectionData()->Collection.push_back(owned);

    _world.bus.Fire(TakeCardSignal{1, false, WeaponType::MOP}); // level 1 counts nothing, not even a new kind
    EXPECT_EQ(Progress(TaskType::CARDS_OPENED), 0);

    _world.bus.Fire(TakeCardSignal{2, false, WeaponType::MOP});
    EXPECT_EQ(Progress(TaskType::CARDS_2_RANK_TAKEN), 1);
    EXPECT_EQ(Progress(TaskType::CARDS_OPENED), 1);

    // Adds to the rank count and to both merge tasks, but not to CARDS_OPENED, because BRUSH is
    // already in the collection.
    _world.bus.Fire(TakeCardSignal{2, true, WeaponType::BRUSH}); // a merge result of an owned kind
    EXPECT_EQ(Progress(TaskType::CARDS_2_RANK_TAKEN), 2);
    EXPECT_EQ(Progress(TaskType::CARDS_OPENED), 1);
    EXPECT_EQ(Progress(TaskType::MERGE_2_CARDS), 1);
    EXPECT_EQ(Progress(TaskType::CARDS_MERGED), 1);

    _world.bus.Fire(TakeCardSignal{11, false, WeaponType::BOW}); // a level without a kind still finds a new kind
    EXPECT_EQ(Progress(TaskType::CARDS_OPENED), 2);
}

TEST_F(AchievementsObserverTest, ChestsCountByKindAndTheDailyChestCountsNothing) {
    using App::Chests::ChestType;
    SetUpObserver();
    Count();
    // Comes first, while the general count is still 0, so a daily chest that counted by mistake
    // would show at once.
    _world.bus.Fire(ChestOpenedSignal{ChestType::DAILY});
    EXPECT_EQ(Progress(TaskType::OPEN_1_CHEST), 0);
    _world.bus.Fire(ChestOpenedSignal{ChestType::MINI});
    EXPECT_EQ(Progress(TaskType::SMALL_CHEST_OPENED), 1);
    EXPECT_EQ(Progress(TaskType::OPEN_1_CHEST), 1);
    _world.bus.Fire(ChestOpenedSignal{ChestType::MEGA}); // no MEGA task here: only the general one
    EXPECT_EQ(Progress(TaskType::OPEN_1_CHEST), 2);
}

TEST_F(AchievementsObserverTest, TheDailyCountdownRenewsTheDailyTasksAndASecondSetUpIsRefused) {
    auto& observer = SetUpObserver();
    auto daily = Task(TaskType::TAKE_1_CHEST);
    // The stored time is only moments old here, so the signal renews the tasks whatever their age.
    _world.bus.Fire<App::Signals::UpdateDailyTasks>();
    EXPECT_NE(Task(TaskType::TAKE_1_CHEST), daily);
    EXPECT_EQ(_world.data.GetTasks()->TaskCollection.size(), 12u);
    // An observer takes one Setup in its life. A new start needs a new object, as SetUpObserver
    // makes.
    EXPECT_THROW(observer.Setup(_world.data, _world.bus, _catalogue, _world.analytics), std::logic_error);
}

TEST_F(AchievementsObserverTest, TheTimeIsReadInWhicheverCultureItWasWrittenIn) {
    SetUpObserver();
    auto daily = Task(TaskType::WIN_1_BATTLE);
    struct Case {
        const char* culture;
        engine::TimeSpan age;
        bool renewed;
    };
    // The device writes en-US; these texts come from before the player changed the device's culture.
    const Case cases[] = {{"de-DE", engine::TimeSpan(0, 23, 0, 0), false},
                          {"ru-RU", engine::TimeSpan(0, 5, 0, 0), false},
                          {"", engine::TimeSpan(0, 1, 0, 0), false},
                          {"de-DE", engine::TimeSpan(1, 2, 0, 0), true}};
    // One capture spans all passes. An unreadable text would renew the tasks too, so in the last
    // case only the log can tell a time that was read from one that was not.
    engine::Log::Capture capture;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        _world.data.SetString("FirstTaskInit",
                              (engine::DateTime::Now() - c.age).ToString("G", engine::Culture::Get(c.culture)));
        SetUpObserver();
        EXPECT_EQ(Task(TaskType::WIN_1_BATTLE) != daily, c.renewed);
        daily = Task(TaskType::WIN_1_BATTLE);
    }
    EXPECT_FALSE(capture.Contains("cannot be read"));
}

TEST_F(AchievementsObserverTest, AGameLeftOpenRenewsTheDailyTasksOnceTheirDayHasPassed) {
    SetUpObserver();
    Count();
    int listRebuilds = 0;
    // Subscribed after the set up, so only rebuilds caused by the later battles are counted.
    _world.bus.Subscribe<App::Signals::UpdateDailyTaskListSignal>([&] { ++listRebuilds; });
    _world.bus.Fire(BattleEndSignal{false, false});
    auto daily = Task(TaskType::PLAY_3_BATTLE);
    ASSERT_EQ(daily->progress, 1);
    _world.data.SetLong("Daily_tasks_completed", 2);

    // 23 hours and 59 minutes, one minute short of the limit. The battle still counts for the old
    // task, taking it from 1 to 2.
    _world.engine.Clock().AdvanceSeconds(23 * 3600 + 59 * 60);
    _world.bus.Fire(BattleEndSignal{false, false});
    EXPECT_EQ(Task(TaskType::PLAY_3_BATTLE), daily);
    EXPECT_EQ(daily->progress, 2);
    EXPECT_EQ(listRebuilds, 0);

    // These 60 seconds complete the 24 hours. The age is checked before the battle is counted, so
    // the new task ends at 1 and the old one does not get the point.
    _world.engine.Clock().AdvanceSeconds(60);
    _world.bus.Fire(BattleEndSignal{false, false}); // the new day's first battle counts for the new tasks
    EXPECT_NE(Task(TaskType::PLAY_3_BATTLE), daily);
    EXPECT_EQ(Progress(TaskType::PLAY_3_BATTLE), 1);
    EXPECT_EQ(_world.data.GetLong("Daily_tasks_completed"), 0);
    EXPECT_EQ(listRebuilds, 1);
    EXPECT_EQ(_world.data.GetString("FirstTaskInit"), engine::DateTime::Now().ToString("G", engine::Culture::Device()));
}
