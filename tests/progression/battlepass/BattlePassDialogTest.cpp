/*
 * Plays the battle pass in the running garage: stored keys are prepared before the game starts,
 * scripted taps open the pass and press its cells, and the results are read back from the store,
 * the event list and the live views. PrepareSteps has to come before Start, and Row before a
 * script that taps a cell, since Row gives the cells the names the script uses. Tests that go
 * through several cases stop the game after each, so that the next one starts from its own
 * prepared store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/FightUtils.h"
#include "core/CounterType.h"
#include "core/IGameInfoService.h"
#include "foundation/CounterUtility.h"
#include "progression/battlepass/BattlePassBossPrizeView.h"
#include "progression/battlepass/BattlePassDialog.h"
#include "progression/battlepass/BattlePassNotification.h"
#include "progression/battlepass/BattlePassPointHandler.h"
#include "progression/battlepass/BattlePassPrizeView.h"
#include "progression/battlepass/BattlePassProgressCounter.h"
#include "progression/battlepass/BattlePassRecycleListItem.h"
#include "progression/boosters/BoostersDialog.h"
#include "tests/garage/GarageGame.h"

using namespace App::Dialogs::BattlePass;
using App::Tutorial::TutorialStepType;
using CodeBase::Infrastructure::CounterType;

namespace {

// The garage of a player past the tutorial, with the pass track of settings/BattlePassPrizeContainer.json
// (step 0 needs 1 battle and pays 100 soft and 10 premium money; step 3 is the boss BOSS_1's).
class BattlePassDialogTest : public garage_test::GarageGame {
protected:
    // Stored keys before the game starts: each step's won battles, the current step.
    void PrepareSteps(int deck, std::vector<int> progress, int current = 0) {
        // Steps beyond the end of progress get no key. The deck argument is the number of cards in
        // the deck, which decides whether a boss fight may start.
        Prepare(deck, 0, TutorialStepType::END_BOSS_TUTOR, 0, TutorialStepType::END_BOSS_TUTOR,
                [&](CodeBase::Infrastructure::SqlDataService& data) {
                    for (size_t i = 0; i < progress.size(); ++i)
                        data.SetLong("BattlePassStepProgress_" + std::to_string(i), progress[i]);
                    data.SetLong("BattlePassCurrentStepProgress", current);
                });
    }
    BattlePassDialog* OpenPass() {
        // The half second lets the dialog open before the search. The result is null when no pass
        // is open, so check it before use.
        Play("tap BattlePassButton\nwait 0.5\n");
        return engine::GameObject::FindObjectOfType<BattlePassDialog>();
    }
    // Names the row of the step, so that the script can tap its cells ("Free3", "Premium3", "BossFight3").
    BattlePassRecycleListItem& Row(int step) {
        // The list reuses its rows, so a row is identified by the step it shows now and must be
        // active. After scrolling, call Row again: a reused row keeps the names of its earlier
        // step until then.
        for (auto* row : engine::GameObject::FindObjectsOfType<BattlePassRecycleListItem>())
            if (row->Owner().ActiveInHierarchy() && row->PrizeIndex() == step) {
                row->defaultPrizeView->Owner().SetName("Free" + std::to_string(step));
                row->vipPrizeView->Owner().SetName("Premium" + std::to_string(step));
                row->bossPrizeView->bossFight->Owner().SetName("BossFight" + std::to_string(step));
                return *row;
            }
        // Throwing ends the test with the missing step in the message, instead of letting a script
        // tap a name that no object bears.
        throw std::logic_error("no row shows step " + std::to_string(step));
    }
    int64_t Stored(const std::string& key) { return Data().GetLong(key); }
    long Count(const std::string& event) {
        auto events = Events();
        return std::count(events.begin(), events.end(), event);
    }
    // Builds a counter over the game's own data for each call, so the amount is the one stored at
    // that moment.
    float Money(CounterType type) { return CodeBase::Infrastructure::CounterUtility(Data(), Bus()).GetMoney(type); }
};

} // namespace

// Follows step 0 from reached to claimed. One won battle meets its need of 1, so the widget may
// mark it complete at start, while the move to step 1 waits for the dialog. Later the claims, the
// repeated taps and the second opening check that nothing is moved or paid twice.
TEST_F(BattlePassDialogTest, OpeningMovesAReachedStepOnOnceAndBothItsPrizesAreClaimedOnce) {
    PrepareSteps(6, {1});
    Start();
    EXPECT_EQ(Stored("BattlePassStepComplete0"), 1) << "the garage's widget marks the reached step complete";
    EXPECT_EQ(Stored("BattlePassCurrentStepProgress"), 0) << "but does not move the pass on";
    auto* mark = engine::GameObject::FindObjectOfType<BattlePassNotification>();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->Blinking()) << "two prizes wait";

    auto* dialog = OpenPass();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Stored("BattlePassCurrentStepProgress"), 1);
    EXPECT_EQ(Count("battle-pass_step_end"), 1);
    EXPECT_EQ(Count("ui_battle-pass_show"), 1);
    auto* header = dialog->_progressCounter.Get();
    // The labels count from 1, so the current step 1 reads as 2. The points are those of step 1:
    // none of its two battles is won yet.
    EXPECT_EQ(header->nextProgressLevel->GetText(), "2");
    EXPECT_EQ(header->currentAndNeedPoints->GetText(), "0/2");

    auto& first = Row(0);
    EXPECT_TRUE(first.defaultPrizeView->readyToClaimIcon->Owner().ActiveSelf());
    // Read before the claims, as the later checks compare with this starting amount plus the prize
    // of 100.
    const float soft = Money(CounterType::DEFAULT_MONEY);
    // Needs the names that Row(0) gave above. The premium cell is tapped first, so the single
    // collect event belongs to whichever prize is claimed first and not to the free one.
    Play("tap Premium0\nwait 0.2\ntap Free0\nwait 0.2\n");
    EXPECT_FLOAT_EQ(Money(CounterType::DEFAULT_MONEY), soft + 100);
    EXPECT_FLOAT_EQ(Money(CounterType::PREMIUM_MONEY), 10);
    EXPECT_EQ(Stored("BattlePassPrize_0"), 1);
    EXPECT_EQ(Stored("BattlePassPrizePrem_0"), 1);
    EXPECT_EQ(Count("battle-pass_step_collect"), 1) << "once per step, for its first claimed prize";
    EXPECT_TRUE(first.defaultPrizeView->claimedIcon->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(first.defaultPrizeView->icon->GetColor().a, 0.5f);
    EXPECT_FALSE(mark->notify->Owner().ActiveSelf()) << "nothing left to claim";

    Play("tap Free0\nwait 0.2\n");
    // Called for its side effect: it names the cells of step 1 so that the script can tap Free1.
    Row(1);
    Play("tap Free1\nwait 0.2\n");
    EXPECT_FLOAT_EQ(Money(CounterType::DEFAULT_MONEY), soft + 100)
        << "a claimed prize, and one of a step not complete, pay nothing";
    EXPECT_EQ(Stored("BattlePassPrize_1"), 0);

    Play("tap CloseButton\nwait 0.5\n");
    // Opening again runs the same check for a reached step. Step 1 has 0 of 2 battles, so both the
    // current step and the count of end events stay as they were.
    OpenPass();
    EXPECT_EQ(Stored("BattlePassCurrentStepProgress"), 1) << "step 1 is not reached: no further move";
    EXPECT_EQ(Count("battle-pass_step_end"), 1);
}

TEST_F(BattlePassDialogTest, EveryStepsBadgeShowsItsNumberTheBossStepsToo) {
    PrepareSteps(6, {1, 2, 2});
    Start();
    OpenPass();
    // Index 3 is the boss step and must show 4 like an ordinary one. No scrolling happens here, so
    // the four rows have to be active together.
    for (int step : {0, 1, 2, 3}) {
        auto& row = Row(step);
        EXPECT_EQ(row.pointHandler->amountTextView->GetText(), std::to_string(step + 1)) << "step " << step;
    }
}

TEST_F(BattlePassDialogTest, TheBossCellStartsTheBossFightThroughTheBoostersOnlyWithADeck) {
    struct Case {
        int deck;
        bool fights;
    };
    // Both decks walk the same path up to the last button. With 4 cards the fight is refused, with
    // 6 it starts.
    for (Case c : {Case{4, false}, Case{6, true}}) {
        SCOPED_TRACE(std::to_string(c.deck) + " cards in the deck");
        // Step 3 is current and has 3 won battles, which completes it and makes the boss cell
        // clickable.
        PrepareSteps(c.deck, {1, 2, 2, 3}, 3);
        Start();
        OpenPass();
        Play("drag Steps 0 300\nwait 0.5\n"); // the boss step is the fourth: scroll it into view
        auto& boss = Row(3);
        EXPECT_TRUE(boss.bossPrizeView->Owner().ActiveSelf());
        EXPECT_FALSE(boss.defaultPrizeView->_canvasGroup->Interactable()) << "a boss step has no prize cells";
        ASSERT_TRUE(boss.bossPrizeView->bossFight->IsInteractable()) << "the boss step is complete";
        Play("tap BossFight3\nwait 0.5\n");
        // The event belongs to the tap on the boss cell, so it is counted even in the run where
        // the fight is refused afterwards.
        EXPECT_EQ(Count("game_boss_start"), 1);
        // The boosters open for either deck; the outcomes part at the tap on BoostersFight.
        ASSERT_NE(engine::GameObject::FindObjectOfType<App::Boosters::BoostersDialog>(), nullptr);
        Play("tap BoostersFight\nwait 0.5\n");
        auto& info = engine::Scopes::Project().Resolve<CodeBase::Infrastructure::IGameInfoService>();
        if (c.fights) {
            EXPECT_TRUE(info.IsBossFight());
            // The boss flag is set before the battle scene is there, so the scene is waited for
            // separately.
            EXPECT_TRUE(_engine->RunUntil([&] { return Scene() == "BattleScene"; }, 600));
        } else {
            // The row belongs to the garage scene, so it is read again only in this branch, where
            // that scene stays.
            EXPECT_TRUE(boss.bossPrizeView->toast->ActiveSelf()) << "the toast says why";
            EXPECT_FALSE(info.IsBossFight()) << "a refused boss start leaves no boss flag set";
            EXPECT_EQ(Scene(), "Main");
        }
        Stop();
    }
}

// The garage's boss button takes a click only while the boss is open, and leads to the pass.
TEST_F(BattlePassDialogTest, TheOpenBossButtonOpensThePass) {
    for (int battles : {2, 5}) {
        SCOPED_TRACE(std::to_string(battles) + " battles won towards the first boss");
        Prepare(6, 0, TutorialStepType::END_BOSS_TUTOR, 0, TutorialStepType::END_BOSS_TUTOR,
                [&](CodeBase::Infrastructure::SqlDataService& data) {
                    // This button depends on the overall count of battles, not on the progress
                    // keys of the pass steps. With 2 the boss is still closed and the tap does
                    // nothing; with 5 the pass opens.
                    data.SetLong(App::Battle::FightUtils::BATTLES_COUNT, battles);
                });
        Start();
        Play("tap BossButton\nwait 0.5\n");
        auto* pass = engine::GameObject::FindObjectOfType<BattlePassDialog>();
        EXPECT_EQ(pass != nullptr, battles == 5);
        Stop();
    }
}
