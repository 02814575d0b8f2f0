/*
 * Runs the result screen of a finished battle and checks what it pays, which page it shows, which
 * chest comes next and what it reports. A test builds a fresh world with Reset, sets wins, points,
 * next chest or tutorial step, and then calls Show, which fires ShowEndBattleViewSignal and lets
 * the pages finish counting. The setup has to come before Show, because a battle's result is paid
 * once and a second signal is ignored. Afterwards the tests read the world's counters, stored data
 * and analytics, and the pages that the BattleEndView holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleViewController.h"
#include "battle/result/BattleEndView.h"
#include "battle/result/ChestNotificationView.h"
#include "battle/result/ResultPage.h"
#include "battle/result/WinFirstChestView.h"
#include "battle/result/WinView.h"
#include "core/CounterType.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/localization/LocalizationManager.h"
#include "tests/battle/BattleTestWorld.h"

using namespace App::Battle;
using App::Chests::ChestType;
using App::Tutorial::TutorialStepType;
using CodeBase::Infrastructure::CounterType;

namespace {

// An hour at ten million ticks a second: 3600 times 10,000,000. X2Reward adds it to the present
// time, or takes it away.
constexpr int64_t HOUR_TICKS = 36'000'000'000;

class BattleEndViewTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(21); }
    // A fresh battle scene (one engine at a time) with its result screen started.
    void Reset(uint32_t seed, bool tutorialDone = true) {
        // The view belongs to the old world, so the pointer is cleared first. The explicit reset
        // matters too: assigning make_unique alone would build the new engine before the old one
        // is destroyed.
        view = nullptr;
        _world.reset();
        _world = std::make_unique<BattleTest::World>(seed, tutorialDone);
        // The step is stored before the engine's first step, so the view already finds it when it
        // starts.
        if (!tutorialDone) world().data.SetTutorialCurrentStep(TutorialStepType::AFTER_WIN);
        world().engine.Step();
        view = engine::GameObject::FindObjectOfType<BattleEndView>();
        ASSERT_NE(view, nullptr);
    }
    BattleTest::World& world() const { return *_world; }

    // The counters as the fight leaves them: BATTLES_WIN already counts this battle.
    void SetWins(int wins) {
        // AppendMoney adds to a counter, so only the difference is appended: with 0 stored,
        // SetWins(10) adds 10, and a lower target would add a negative amount.
        world().counters.AppendMoney(CounterType::BATTLES_WIN, wins - Counter(CounterType::BATTLES_WIN));
    }
    float Counter(CounterType type) const { return world().counters.GetMoney(type); }
    void SetNextChest(ChestType next) {
        // Written straight into the stored data as the enum's number, which puts a test at any
        // place in the chest cycle without earning the chests before it.
        world().data.SetLong(CodeBase::Infrastructure::CounterUtility::NEXTCHEST, static_cast<int>(next));
    }
    void X2Reward(bool flag, int64_t endFromNow) {
        world().data.SetX2RewardState(flag);
        // The flag and the end time are stored apart, so a negative offset gives a flag that is
        // still set although its time is over.
        world().data.SetX2Reward(engine::DateTime::UtcNow().Ticks() + endFromNow);
    }
    // The result shown and every page's counting done.
    void Show(bool isPlayerWin, bool isEnemyWin) {
        world().bus.Fire(App::Signals::ShowEndBattleViewSignal{isPlayerWin, isEnemyWin});
        world().engine.RunSeconds(4);
    }
    int Chests(ChestType type) {
        // A chest type without a row in the collection counts as zero.
        for (const auto& row : world().data.GetChestCollectionData()->ChestCollection)
            if (row->type == type) return row->chestAmount;
        return 0;
    }
    // A name without its parameters also counts the events that carry them: "game_end" finds
    // "game_end result=win".
    int Events(const std::string& event) const { return world().ownAnalytics.Count(event); }
    WinView& Win() { return *view->_winDialog; }
    WinFirstChestView& First() { return *view->_firstChestWinDialog; }
    // A missing component reads as not shown. ActiveSelf is the object's own flag and says nothing
    // about its parents.
    static bool Shown(engine::Component* component) { return component && component->Owner().ActiveSelf(); }

    std::unique_ptr<BattleTest::World> _world;
    BattleEndView* view = nullptr;
};

// One battle and its expected outcome. The wins include the battle just fought, the money is the
// whole balance afterwards, and the result is spelled as the analytics event spells it, "loose"
// included.
struct PageCase {
    const char* name;
    int winsAfter;
    bool isPlayerWin, isEnemyWin;
    bool beginnerPage;
    float money;
    const char* result;
};

TEST_F(BattleEndViewTest, TheFirstBattlesAfterTheTutorialGetTheBeginnerPageAndLaterOnesTheNormalPages) {
    // Six wins is the last count with the beginner page. The page also decides the pay: a draw
    // brings 20 there and 5 on the normal pages.
    const PageCase cases[] = {
        {"a win among the first six", 3, true, false, true, 20, "win"},
        {"a draw with six wins", 6, false, false, true, 20, "draw"},
        {"a loss with six wins", 6, false, true, false, 2, "loose"},
        {"a win past six", 7, true, false, false, 20, "win"},
        {"a draw past six", 9, false, false, false, 5, "draw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world, since counters and events add up and a view pays for one
        // battle only.
        Reset(33);
        SetWins(c.winsAfter);
        const float pointsBefore = Counter(CounterType::POINTS);
        const auto beginnerBefore = world().data.GetLong(WinFirstChestView::WIN_COUNT_FOR_BEGINNER);
        Show(c.isPlayerWin, c.isEnemyWin);

        EXPECT_EQ(Counter(CounterType::DEFAULT_MONEY), c.money);
        EXPECT_EQ(Events("game_end result=" + std::string(c.result)), 1);
        EXPECT_EQ(Events("ui_result_show"), 1);
        // The round index is back at 1 once the result is shown, ready for the next battle.
        EXPECT_EQ(BattleViewController::roundIndex(), 1);
        if (c.beginnerPage) {
            // The beginner page gives no points. Its own stored count goes up by one for a win and
            // stays put for a draw or a loss.
            EXPECT_EQ(Counter(CounterType::POINTS), pointsBefore);
            EXPECT_EQ(world().data.GetLong(WinFirstChestView::WIN_COUNT_FOR_BEGINNER),
                      beginnerBefore + (c.isPlayerWin ? 1 : 0));
        } else {
            // The points start at 0 and a win draws at most 399, below the 600 of the first chest.
            // No threshold is passed, so the growth equals Points() exactly.
            const float drawn = Counter(CounterType::POINTS) - pointsBefore;
            EXPECT_EQ(drawn, view->Points());
            if (c.isPlayerWin) EXPECT_TRUE(drawn >= 300 && drawn < 400) << drawn;
            else EXPECT_TRUE(drawn >= 5 && drawn < 15) << drawn;
        }
    }
}

TEST_F(BattleEndViewTest, ThePageAfterTheTutorialBattleStartsThePlayerOverWithoutPointsOrGameEnd) {
    Reset(5, false);
    // Replaces the AFTER_WIN step that Reset stored, so the result is shown as that of the
    // tutorial battle itself.
    world().data.SetTutorialCurrentStep(TutorialStepType::BATTLE_TUTORIAL_END);
    SetWins(1);
    Show(true, false);

    EXPECT_EQ(Counter(CounterType::POINTS), 0);
    EXPECT_EQ(Events("game_end"), 0);
    // Starting over means a level 1 bath of this type and no cards, neither in the collection nor
    // among the battle cards.
    EXPECT_EQ(world().data.GetBathData()->VorrelBathType, App::SetupsScript::BathType::BATH_TYPE_10);
    EXPECT_EQ(world().data.GetBathData()->Level, 1);
    EXPECT_TRUE(world().data.GetCardCollectionData()->Collection.empty());
    EXPECT_TRUE(world().data.GetBattleCardInfoData()->CardInfos.empty());
    EXPECT_TRUE(world().data.GetExtensionUnlock(App::Tutorial::Extension::WEAPON_COLLECTION_BUTTON));
    EXPECT_TRUE(Shown(view->tutorVariant.Get()));
    EXPECT_FALSE(Shown(view->_firstChestWinDialog.Get()));
    EXPECT_EQ(Events("tutor_game_result_start"), 1);
}

// The enemy may fall a round before the tutorial's last speech: a tutorial battle won at any of its
// steps ends its tutorial and shows the page after it; a lost one leaves the step for the next try.
TEST_F(BattleEndViewTest, ATutorialBattleWonBeforeItsLastStepEndsItsTutorialAllTheSame) {
    struct Case {
        TutorialStepType step;
        bool isPlayerWin;
        TutorialStepType after;
    };
    const Case cases[] = {
        {TutorialStepType::FINISH_HIM, true, TutorialStepType::BATTLE_TUTORIAL_END},
        {TutorialStepType::READY_BUTTON_HELP_4, true, TutorialStepType::BATTLE_TUTORIAL_END},
        {TutorialStepType::FINISH_HIM, false, TutorialStepType::FINISH_HIM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.step));
        Reset(5, false);
        world().data.SetTutorialCurrentStep(c.step);
        // The tutorial stores the step it is sent to, as its controller does.
        world().bus.Subscribe<App::Signals::SetTutorialStepSignal>(
            [this](const auto& signal) { world().data.SetTutorialCurrentStep(signal.StepType); });
        // The enemy's flag is the opposite of the player's, so no case is a draw.
        Show(c.isPlayerWin, !c.isPlayerWin);
        EXPECT_EQ(world().data.GetTutorialCurrentStep(), c.after);
        EXPECT_EQ(Shown(view->tutorVariant.Get()), c.isPlayerWin);
        if (c.isPlayerWin) {
            // ActiveInHierarchy also needs the page and its parents to be active, which makes it
            // stricter than Shown.
            auto* ok = view->tutorVariant->Owner().FindChild("OkButton");
            EXPECT_TRUE(ok && ok->ActiveInHierarchy()) << "the page's way on to the garage shows";
        }
        // A tutorial win goes without game_end, while a lost tutorial battle reports it like any
        // other battle.
        EXPECT_EQ(Events("game_end"), c.isPlayerWin ? 0 : 1);
    }
}

TEST_F(BattleEndViewTest, WhileWinsAreAtMostThreeTheFirstChestNeedsThreeHundredPoints) {
    // Without the tutorial's end stored, no beginner page comes between.
    Reset(8, false);
    // Three wins is the last count with the lower goal of 300; the second half repeats the loss
    // with four wins and gets 600.
    SetWins(3);
    Show(false, true);
    EXPECT_EQ(First().PointsToUpgrade(), 300);

    Reset(9, false);
    SetWins(4);
    Show(false, true);
    EXPECT_EQ(First().PointsToUpgrade(), 600); // the MINI chest's own points
}

TEST_F(BattleEndViewTest, PassingAThresholdCarriesTheSurplusOverAndTheNextPageNeverPaysAgain) {
    SetWins(10);
    SetNextChest(ChestType::MEDIUM);
    // A win draws 300 to 399 points, so 800 grows to between 1100 and 1199. That passes the MEDIUM
    // threshold of 900 and leaves 200 to 299, short of the next 1400.
    world().counters.AppendMoney(CounterType::POINTS, 800);
    Show(true, false);

    const float total = 800 + view->Points();
    EXPECT_EQ(world().counters.GetNextChest(), ChestType::MEGA);
    EXPECT_EQ(Counter(CounterType::POINTS), total - 900);
    // The money is 20 and not 40, although a further page is shown after the threshold was passed.
    EXPECT_EQ(Counter(CounterType::DEFAULT_MONEY), 20);
    EXPECT_TRUE(Shown(&Win()));
    EXPECT_EQ(Win().PointsToUpgrade(), 1400);
    EXPECT_EQ(Chests(ChestType::MEDIUM), 0); // a threshold below GIGA grants nothing on this page
}

TEST_F(BattleEndViewTest, AtTheMiniThresholdTheFirstChestPageGrantsTheMiniChestAndShowsTheNotice) {
    SetWins(10);
    // With 300 to 399 more, the total is 800 to 899. It passes the MINI chest's 600, and the 200
    // to 299 left over count towards the MEDIUM chest.
    world().counters.AppendMoney(CounterType::POINTS, 500);
    int taken = 0;
    auto subscription = world().bus.Subscribe<App::Achievements::ChestTakenSignal>([&] { ++taken; });
    Show(true, false);

    EXPECT_EQ(Chests(ChestType::MINI), 1);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(Shown(view->takeChestNotification.Get()));
    EXPECT_EQ(world().counters.GetNextChest(), ChestType::MEDIUM);
    EXPECT_EQ(Counter(CounterType::POINTS), 500 + view->Points() - 600);
    EXPECT_EQ(Counter(CounterType::DEFAULT_MONEY), 20);
    // The handler refers to the local taken, so it is removed before that variable goes out of
    // scope.
    world().bus.Unsubscribe(subscription);
}

TEST_F(BattleEndViewTest, WithTheMegaChestNextTheTakeButtonGrantsThePreviousChestAndRestartsTheCycle) {
    SetWins(10);
    SetNextChest(ChestType::MEGA);
    Show(false, true);
    ASSERT_TRUE(Shown(&Win()));
    // Take stands in the place of Ok here, and Battle is offered beside either of them.
    EXPECT_TRUE(Shown(Win()._takeButton.Get()));
    EXPECT_FALSE(Shown(Win()._okButton.Get()));
    EXPECT_TRUE(Shown(Win()._battleButton.Get()));

    // The click grants the chest before the next one, so MEDIUM while MEGA is next. It also clears
    // all points, those of this loss included, and the first chest page replaces this one.
    Win()._takeButton->OnClick().Invoke();
    world().engine.RunSeconds(3);
    EXPECT_EQ(Chests(ChestType::MEDIUM), 1);
    EXPECT_EQ(world().counters.GetNextChest(), ChestType::MINI);
    EXPECT_EQ(Counter(CounterType::POINTS), 0);
    EXPECT_EQ(Events("ui_result_collect type=MEDIUM"), 1);
    EXPECT_TRUE(Shown(&First()));
    EXPECT_FALSE(Shown(&Win()));
    EXPECT_EQ(Counter(CounterType::DEFAULT_MONEY), 2); // the loss's money, once
}

TEST_F(BattleEndViewTest, WithTheMediumChestNextOnlyOkAndBattleAppear) {
    SetWins(10);
    // The counterpart of the test above: with MEDIUM next instead of MEGA, the same loss shows Ok
    // and hides Take.
    SetNextChest(ChestType::MEDIUM);
    Show(false, true);
    EXPECT_TRUE(Shown(Win()._okButton.Get()));
    EXPECT_FALSE(Shown(Win()._takeButton.Get()));
    EXPECT_TRUE(Shown(Win()._battleButton.Get()));
}

TEST_F(BattleEndViewTest, TheGigaThresholdGrantsTheGigaAndRestartsTheCycle) {
    SetWins(10);
    SetNextChest(ChestType::GIGA);
    world().counters.AppendMoney(CounterType::POINTS, 2000);
    Show(true, false);
    EXPECT_EQ(Chests(ChestType::GIGA), 1);
    EXPECT_EQ(world().counters.GetNextChest(), ChestType::MINI);
    // Nothing is carried over here, unlike at the MEDIUM threshold: the cycle begins again from 0
    // points.
    EXPECT_EQ(Counter(CounterType::POINTS), 0);
    EXPECT_EQ(Events("ui_result_collect type=GIGA"), 1);
    EXPECT_EQ(view->_titleText->GetText(), sdk::LocalizationManager::GetTranslation("CHEST_DELIVERED"));
    EXPECT_EQ(Counter(CounterType::DEFAULT_MONEY), 20);
}

struct X2Case {
    const char* name;
    int wins;
    bool flag;
    int64_t endFromNow;
    float money;
};

TEST_F(BattleEndViewTest, TheX2RewardDoublesTheWinPagesWhileItsEndLiesAheadAndNeverTheBeginnerPage) {
    // Doubling needs both the flag and an end still to come, so the second row pays the plain 20.
    // The third row meets both and is still paid 20, because three wins lead to the beginner page.
    const X2Case cases[] = {
        {"in force, normal page", 10, true, HOUR_TICKS, 40},
        {"flag left over after its end", 10, true, -HOUR_TICKS, 20},
        {"in force, beginner page", 3, true, HOUR_TICKS, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset(44);
        SetWins(c.wins);
        SetNextChest(ChestType::GIGA); // far away: the doubled points pass no threshold
        X2Reward(c.flag, c.endFromNow);
        Show(true, false);
        EXPECT_EQ(Counter(CounterType::DEFAULT_MONEY), c.money);
        if (c.wins > 6) {
            // Points() stays the plain draw, and only the counter is doubled. A draw of 350 stores
            // 700 and the bonus text reads "+350"; that text is the same when nothing is doubled.
            const float factor = c.money == 40 ? 2 : 1;
            EXPECT_EQ(Counter(CounterType::POINTS), view->Points() * factor);
            EXPECT_EQ(view->pointsX2Bonus->GetText(), "+" + std::to_string(static_cast<int>(view->Points())));
        }
    }
}

TEST_F(BattleEndViewTest, TheInterstitialWaitsForFiveWinsNotesTheTimeFirstAndThenComesEveryFiveMinutes) {
    SetWins(4);
    Show(true, false);
    EXPECT_EQ(world().data.GetLastInterTicks(), 0);

    // Called directly, Interstitial notes a time even with four wins, so the check for five wins
    // lies on the way to it and not inside it.
    view->Interstitial();
    const int64_t first = world().data.GetLastInterTicks();
    EXPECT_GT(first, 0);
    // 299 seconds is just under five minutes and leaves the noted time alone. The 2 seconds added
    // next make 301, and the time is noted anew.
    world().engine.Clock().AdvanceSeconds(299);
    view->Interstitial();
    EXPECT_EQ(world().data.GetLastInterTicks(), first);
    world().engine.Clock().AdvanceSeconds(2);
    view->Interstitial();
    EXPECT_GT(world().data.GetLastInterTicks(), first);

    Reset(3);
    SetWins(5);
    Show(true, false);
    EXPECT_GT(world().data.GetLastInterTicks(), 0);
}

TEST_F(BattleEndViewTest, AWonBattleAddsPassProgressUnlessTheStepBeforeIsAnUnbeatenBossStep) {
    // Step 3 of the shipped track is BOSS_1's step.
    world().pass.SetBattlePassCurrentStep(4);
    // Step 4 is current, so the step before it is the boss step, and its boss has not been beaten
    // in a fresh world. The win therefore adds nothing.
    SetWins(10);
    Show(true, false);
    EXPECT_EQ(world().pass.GetBattlePassStepProgress(4), 0);

    Reset(45);
    world().pass.SetBattlePassCurrentStep(4);
    // The only change from the part above: with BOSS_2 current, BOSS_1 counts as beaten and the
    // win adds its progress.
    world().data.SetCurrentBoss(App::SetupsScript::BathType::BOSS_2);
    SetWins(10);
    Show(true, false);
    EXPECT_EQ(world().pass.GetBattlePassStepProgress(4), 1);

    Reset(46);
    world().pass.SetBattlePassCurrentStep(200); // past the track's end: no step to wait for
    SetWins(10);
    Show(true, false);
    EXPECT_EQ(world().pass.GetBattlePassStepProgress(200), 1);
}

TEST_F(BattleEndViewTest, ASecondResultSignalOfTheBattleShowsAndPaysNothing) {
    SetWins(10);
    Show(true, false);
    const float money = Counter(CounterType::DEFAULT_MONEY);
    const float points = Counter(CounterType::POINTS);
    // The second signal reports a loss, which would add 2 money if it were paid, so unchanged
    // counters show that it was ignored.
    Show(false, true);
    EXPECT_EQ(Counter(CounterType::DEFAULT_MONEY), money);
    EXPECT_EQ(Counter(CounterType::POINTS), points);
    EXPECT_EQ(Events("game_end"), 1);
}

} // namespace

TEST(ResultPageTest, TheCounterShowsWholeNumbersAndABarWithoutAMaximumReadsEmpty) {
    // Fractions are cut towards zero: 299.9 reads 299, so the goal is not shown as reached too
    // early, and -12.5 reads -12.
    EXPECT_EQ(ResultPage::CounterText(299.9f, 300), "<color=#C7A72C>299</color>/300");
    EXPECT_EQ(ResultPage::CounterText(-12.5f, 600), "<color=#C7A72C>-12</color>/600");
    EXPECT_EQ(ResultPage::Ratio(150, 600), 0.25f);
    // A maximum of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(ResultPage::Ratio(150, 0), 0);
}
