/*
 * Plays a chest's life on a main scene: waiting, the video and premium shortcuts, opening, the
 * reveal of the cards, the tutorial's opening and the daily chest. The fixture lands a MINI chest
 * in the first slot, and its tests move the stored ready time instead of waiting for it. Opening
 * stores the cards at once and then shows the reveal, so the checks cover both the stored data and
 * the dialogs. Several tests drop the scene and build another over the same folder to see what was
 * kept.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Signals.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/card/Card.h"
#include "progression/chests/ChestCardsGenerator.h"
#include "progression/chests/ChestTimes.h"
#include "progression/chests/ChestsContainerDialog.h"
#include "progression/chests/ChestsDialog.h"
#include "progression/chests/DailyChestController.h"
#include "progression/chests/TakeCardsDialog.h"
#include "tests/progression/chests/ChestScene.h"

using namespace App::Chests;
using App::Tutorial::TutorialStepType;
using chest_test::ChestScene;
using chest_test::START_TICKS;
using chest_test::TempFolder;
using Strings = std::vector<std::string>;

namespace {

constexpr int64_t MINUTE = ChestTimes::TICKS_PER_MINUTE;

// A main scene with a MINI chest landed in SLOT_1.
class ChestDialogsTest : public ::testing::Test {
protected:
    ChestDialogsTest() { Place(); }

    // Lands the chest as a player would: a MINI is stored, the container dialog is opened from the
    // shade, its button is pressed, and 1.5 seconds pass for the flight. Also used to rebuild the
    // scene within a test.
    void Place() {
        scene = std::make_unique<ChestScene>(folder.Path(), startTicks);
        // A scene rebuilt over a folder that still has the chest in its slot needs no second one.
        if (Chest().Owner().ActiveInHierarchy()) return;
        scene->StoreChests(ChestType::MINI, 1);
        scene->Frames(1);
        auto* dialog = ChestsContainerDialog::ShowFromShade(*scene->dialogs, scene->analytics)
                           ->GetComponent<ChestsContainerDialog>();
        scene->Frames(1);
        for (auto& row : dialog->chests)
            if (row.type == ChestType::MINI) row.openButton->OnClick().Invoke();
        scene->Seconds(1.5);
    }
    ChestHandler& Chest() { return scene->Chest(1, ChestType::MINI); }
    ChestsDialog& Dialog(ChestHandler& chest) {
        ChestsDialog* dialog = chest.ShowChestDialog();
        scene->Frames(1);
        return *dialog;
    }
    // A negative value puts the ready time in the past, which makes the chest ready. SetupTimer
    // has to follow, so that the handler works from the new time.
    void SetMinutesLeft(double minutes) {
        Chest().Times().SetReadyTime(ChestTimes::UtcNowTicks() + static_cast<int64_t>(minutes * MINUTE));
        Chest().SetupTimer();
    }
    // Goes below zero once the ready time has passed. The chest must have a ready time, as the
    // optional value is read unchecked.
    double MinutesLeft() {
        return static_cast<double>(*Chest().Times().ReadyTime() - ChestTimes::UtcNowTicks()) / MINUTE;
    }
    // A missing SLOT_1 row also gives false, the same answer as a full slot.
    bool SlotEmpty() {
        for (const auto& row : scene->data.GetChestSlotsData()->Slots)
            if (row->ChestSlot == ChestSlot::SLOT_1) return row->Empty;
        return false;
    }
    // Null when no reveal is open, which several tests use to show that nothing was opened.
    static TakeCardsDialog* TakeCards() {
        auto found = engine::GameObject::FindObjectsOfType<TakeCardsDialog>();
        return found.empty() ? nullptr : found.back();
    }
    size_t Owned() {
        return scene->data.GetCardCollectionData()->Collection.size() +
               scene->data.GetBathCollection()->BathDatas.size();
    }
    void SetPremium(int64_t money) {
        scene->data.GetVorrelData()->PremMoney = money;
        scene->data.UpdateVorrelData();
    }

    // Declared before the scene, so the folder outlives it and its stored data carries over when a
    // test resets the scene and places it again.
    TempFolder folder;
    int64_t startTicks = START_TICKS;
    std::unique_ptr<ChestScene> scene;
};

} // namespace

TEST_F(ChestDialogsTest, TheVideoTakesThirtyMinutesOffTheStoredReadyTime) {
    struct Case {
        double left, expectedLeft;
        bool ready;
    };
    // A flat 30 minutes come off, with no stop at the present: 50 leaves 20, and 20 leaves -10,
    // which makes the chest ready.
    for (const Case& c : {Case{50, 20, false}, Case{20, -10, true}}) {
        SCOPED_TRACE(c.left);
        SetMinutesLeft(c.left);
        auto& dialog = Dialog(Chest());
        EXPECT_FALSE(Chest().CanOpen());
        dialog.WaitUntilOpen();
        // The tolerance is in minutes, so 0.01 allows 0.6 seconds.
        EXPECT_NEAR(MinutesLeft(), c.expectedLeft, 0.01);
        EXPECT_EQ(Chest().CanOpen(), c.ready);
        // An exact comparison, so it relies on the clock standing still between the call and this
        // check.
        EXPECT_EQ(scene->data.GetLastInterTicks(), ChestTimes::UtcNowTicks());
        scene->Frames(1);
        EXPECT_FALSE(scene->dialogs->HasActiveDialog());
    }
}

TEST_F(ChestDialogsTest, ThePremiumButtonNeedsAndChargesTheShownPrice) {
    struct Case {
        float money;
        int cost;
        bool payable;
    };
    // The comparison includes the price itself: 10 pays for 10. A cost of 0 is not free, as 4.9 is
    // refused and 5 is accepted.
    for (const Case& c : {Case{4.9f, 0, false}, Case{5, 0, true}, Case{5, 10, false}, Case{10, 10, true}})
        EXPECT_EQ(ChestsDialog::CanPayPremium(c.money, c.cost), c.payable) << c.money << " for " << c.cost;

    SetPremium(9); // MINI costs 10
    {
        auto& dialog = Dialog(Chest());
        EXPECT_EQ(dialog._chestCost->GetText(), "-10");
        EXPECT_FALSE(dialog.forPremMoney->Interactable());
        EXPECT_EQ(dialog._chestCost->GetColor(), ChestsDialog::NOT_AFFORDABLE);
        // Closed here so that the new balance is met by a newly opened dialog.
        dialog.Hide();
        scene->Frames(1);
    }
    // Above the price of 10, so that the 2 left over shows that just the price is taken.
    SetPremium(12);
    auto& dialog = Dialog(Chest());
    ASSERT_TRUE(dialog.forPremMoney->Interactable());
    dialog.forPremMoney->OnClick().Invoke();
    EXPECT_EQ(scene->data.GetVorrelData()->PremMoney, 2);
    EXPECT_TRUE(SlotEmpty());
    EXPECT_NE(TakeCards(), nullptr);
}

TEST_F(ChestDialogsTest, ABackgroundTapOpensOnlyAChestThatWasReadyWhenItsDialogOpened) {
    // 0.01 minutes is 0.6 seconds, so the 1.5 seconds below carry the open dialog past the ready
    // time.
    SetMinutesLeft(0.01);
    {
        auto& waiting = Dialog(Chest());
        scene->Seconds(1.5); // the countdown ends while the dialog is open
        EXPECT_TRUE(waiting.open->Owner().ActiveSelf());
        // The open button is showing by now, but the chest was not ready when the dialog appeared,
        // so this tap only closes it.
        waiting._hideDialogButtonArea->OnClick().Invoke();
        scene->Frames(1);
        EXPECT_FALSE(SlotEmpty());
        EXPECT_EQ(TakeCards(), nullptr);
    }
    ASSERT_TRUE(Chest().CanOpen());
    const size_t ownedBefore = Owned();
    // The same chest in a new dialog, now ready from the start, so the same tap opens it.
    auto& ready = Dialog(Chest());
    ready._hideDialogButtonArea->OnClick().Invoke();
    scene->Frames(1);
    EXPECT_TRUE(SlotEmpty());
    ASSERT_NE(TakeCards(), nullptr);
    EXPECT_EQ(Owned(), ownedBefore + 3);
    EXPECT_FALSE(Chest().Owner().ActiveInHierarchy());
    // Opening also winds the timer up again: the chest is hidden and its slot empty, yet its state
    // is WAIT with a full 15 minutes ahead.
    EXPECT_EQ(Chest().Times().State(), static_cast<int64_t>(ChestState::WAIT));
    EXPECT_NEAR(MinutesLeft(), 15, 0.01);
}

TEST_F(ChestDialogsTest, AnOpeningIsStoredWholeAndSurvivesARestart) {
    SetMinutesLeft(-1);
    Dialog(Chest()).Open();
    scene->Frames(1);
    const size_t owned = Owned();
    const int64_t opened = scene->data.GetLong(ChestCardsGenerator::OpenedChestCount);
    EXPECT_EQ(opened, 1);
    // The first scene is gone before the second is built, so whatever the second one shows was
    // read from the folder.
    scene.reset();
    ChestScene later(folder.Path(), START_TICKS + MINUTE);
    EXPECT_EQ(later.data.GetCardCollectionData()->Collection.size() + later.data.GetBathCollection()->BathDatas.size(),
              owned);
    EXPECT_EQ(later.data.GetLong(ChestCardsGenerator::OpenedChestCount), opened);
    for (const auto& row : later.data.GetChestSlotsData()->Slots) EXPECT_TRUE(row->Empty);
    EXPECT_EQ(ChestTimes(later.data, ChestType::MINI, ChestSlot::SLOT_1).State(),
              static_cast<int64_t>(ChestState::WAIT));
    EXPECT_FALSE(later.Chest(1, ChestType::MINI).Owner().ActiveInHierarchy());
}

TEST_F(ChestDialogsTest, OpeningDuringTheChestTutorialKeepsTheSlotAndGivesTheStarterPack) {
    SetMinutesLeft(-1);
    // Set before the dialog is shown, since the current step is what turns this into the
    // tutorial's opening.
    scene->data.SetTutorialCurrentStep(TutorialStepType::OPEN_CHEST);
    const int64_t stateBefore = Chest().Times().State();
    const auto readyBefore = Chest().Times().ReadyTime();
    ChestsDialog* dialog = scene->dialogs->ShowChestDialog<ChestsDialog>();
    dialog->Setup(true, Chest(), true);
    scene->Frames(1);
    EXPECT_FALSE(dialog->_closeButton->Owner().ActiveSelf());
    dialog->Open();
    scene->Frames(1);
    // A regular opening empties the slot and rewinds the timer. Here the slot, state and ready
    // time all stay as they were, and the opened count remains 0.
    EXPECT_FALSE(SlotEmpty());
    EXPECT_EQ(Chest().Times().State(), stateBefore);
    EXPECT_EQ(Chest().Times().ReadyTime(), readyBefore);
    ASSERT_NE(TakeCards(), nullptr);
    EXPECT_EQ(TakeCards()->Generator()->CetGeneratedWeaponsCards().size(), 9u);
    EXPECT_EQ(scene->data.GetLong(ChestCardsGenerator::OpenedChestCount), 0);

    Strings events;
    scene->bus->Subscribe<App::Signals::MergeAvailableSignal>([&] { events.push_back("merge available"); });
    scene->bus->Subscribe<App::Signals::CompleteTutorialSignal>([&] { events.push_back("complete"); });
    // The events of opening the chest are dropped, so the lists below hold only what closing the
    // reveal sends.
    scene->analytics.events.clear();
    TakeCards()->Hide();
    EXPECT_EQ(scene->analytics.events,
              (Strings{"tutor_chest_open_complete", "tutor_chest_complete", "tutor_weapon_start"}));
    // Completion has to be signalled before merging is announced.
    EXPECT_EQ(events, (Strings{"complete", "merge available"}));
}

TEST_F(ChestDialogsTest, TheRevealShowsEveryCardWeaponsFirstAndMovesOnByItself) {
    SetMinutesLeft(-1);
    // Not a first chest, so all three cards are drawn and none comes from the fixed pair.
    scene->data.SetLong(ChestCardsGenerator::OpenedChestCount, 5);
    Dialog(Chest()).Open();
    scene->Frames(1);
    TakeCardsDialog& reveal = *TakeCards();
    const auto& generator = *reveal.Generator();
    const size_t total = generator.CetGeneratedWeaponsCards().size() + generator.GetGeneratedBathCards().size();
    ASSERT_EQ(total, 3u);
    EXPECT_EQ(reveal.RevealedCount(), 1);
    scene->Seconds(0.9); // the card in flight waits for a tap or its time-out
    EXPECT_EQ(reveal.RevealedCount(), 1);
    // 2.1 seconds have now passed. A card left alone takes 1 + 0.7 = 1.7 seconds, so the second is
    // showing and would not give way before 3.4.
    scene->Seconds(1.2); // time-out at 1 s, the flip's 0.7 s
    EXPECT_EQ(reveal.RevealedCount(), 2);
    // At 6.1 seconds in all, the third card, due at 5.1, is done and the layout is finished.
    scene->Seconds(4);
    ASSERT_TRUE(reveal.IsLaidOut());
    ASSERT_EQ(reveal.CardObjects().size(), total);
    for (size_t i = 0; i < total; ++i) {
        // The card objects follow the generator's lists, weapons and then baths, so an index past
        // the weapons must be a bath.
        const bool bath = i >= generator.CetGeneratedWeaponsCards().size();
        EXPECT_EQ(reveal.CardObjects()[i]->GetCardInfo()->IsBathCard(), bath) << i;
        const auto at = reveal.CardObjects()[i]->GetTransform().Position();
        EXPECT_NEAR(at.x, reveal.FinishPosition(static_cast<int>(i)).x, 0.01f) << i;
        EXPECT_NEAR(at.y, reveal.FinishPosition(static_cast<int>(i)).y, 0.01f) << i;
    }
    EXPECT_TRUE(reveal.take->Owner().ActiveSelf());
}

TEST_F(ChestDialogsTest, SkipLaysOutTheRestAndTheBackgroundEndsTheRevealWithTheCardsKept) {
    SetMinutesLeft(-1);
    Dialog(Chest()).Open();
    scene->Frames(1);
    TakeCardsDialog& reveal = *TakeCards();
    reveal.skipButton->OnClick().Invoke();
    scene->Seconds(3);
    EXPECT_TRUE(reveal.IsLaidOut());
    EXPECT_EQ(reveal.CardObjects().size(), 3u);
    EXPECT_FALSE(reveal.skipButton->Owner().ActiveSelf());

    // A second chest, closed through the background while its first card flies.
    scene->StoreChests(ChestType::MINI, 1);
    reveal.Hide();
    scene->Frames(1);
    // Reset before Place, because Place assigns a new scene and would build it while the old one
    // was still alive over the same folder.
    scene.reset();
    Place();
    SetMinutesLeft(-1);
    Dialog(Chest()).Open();
    scene->Frames(1);
    // Measured after the opening, so an equal count at the end shows that breaking off the reveal
    // neither loses cards nor adds any.
    const size_t owned = Owned();
    TakeCards()->_hideDialogButtonArea->OnClick().Invoke();
    scene->Frames(2);
    EXPECT_EQ(TakeCards(), nullptr);
    EXPECT_EQ(Owned(), owned);
}

TEST_F(ChestDialogsTest, TheDailyChestOpensAtFirstThenWaitsItsDay) {
    auto& daily = scene->Daily();
    EXPECT_TRUE(daily.CanOpen());
    EXPECT_TRUE(daily.open->ActiveSelf());
    auto& dialog = Dialog(daily);
    EXPECT_FALSE(dialog._closeButton->Owner().ActiveSelf());
    EXPECT_FALSE(dialog._timer->Owner().ActiveSelf());
    // The daily chest was ready when its dialog opened, so the background tap opens it.
    dialog._hideDialogButtonArea->OnClick().Invoke();
    scene->Frames(1);
    ASSERT_NE(TakeCards(), nullptr);
    const ChestTimes times = daily.Times();
    EXPECT_EQ(times.State(), static_cast<int64_t>(ChestState::WAIT));
    // 1440 minutes are the 24 hours until the next daily chest.
    EXPECT_NEAR(static_cast<double>(*times.ReadyTime() - ChestTimes::UtcNowTicks()) / MINUTE, 1440, 0.01);
    EXPECT_FALSE(daily.CanOpen());
}

TEST_F(ChestDialogsTest, TheDailyChestComesOntoTheSceneOnlyAfterTheMergeStep) {
    auto& daily = scene->Daily().Owner();
    const float placed = daily.GetTransform().Position().y;
    scene->Seconds(2.5);
    // 2.5 seconds pass without movement as long as the merge step is not done.
    EXPECT_FLOAT_EQ(daily.GetTransform().Position().y, placed);

    scene->data.SetTutorialStepComplete(TutorialStepType::MERGE);
    // The completed step is stored, and the rebuilt scene then gets the same 2.5 seconds to bring
    // the chest to its available height.
    scene.reset();
    Place();
    scene->Seconds(2.5);
    EXPECT_NEAR(scene->Daily().GetTransform().Position().y,
                scene->Daily().GetComponent<DailyChestController>()->_availablePosY, 0.001f);
}

// A newcomer's first slot is empty: its chests are hidden and were never awake. The chest tutorial opens
// one of them all the same, and it is a slot's chest, not the daily one: the tutorial's dialog (no close
// button, its analytics) shows.
TEST(ChestTutorialDialog, TheHiddenChestOfAnEmptySlotOpensAsTheTutorialsChest) {
    // Does without the fixture, which would land a chest in the first slot; this test needs that
    // slot empty.
    TempFolder folder;
    ChestScene scene(folder.Path(), START_TICKS);
    scene.data.SetTutorialCurrentStep(TutorialStepType::OPEN_CHEST);
    auto& chest = scene.Chest(1, ChestType::MINI);
    ASSERT_FALSE(chest.Owner().ActiveInHierarchy());
    EXPECT_FALSE(chest.IsDaily());
    // Cleared so that the single start event counted at the end can only come from showing the
    // dialog.
    scene.analytics.events.clear();
    auto* dialog = scene.dialogs->ShowChestDialog<ChestsDialog>();
    dialog->Setup(true, chest, true);
    scene.Frames(1);
    EXPECT_FALSE(dialog->_closeButton->Owner().ActiveSelf());
    EXPECT_EQ(std::count(scene.analytics.events.begin(), scene.analytics.events.end(), "tutor_chest_open_start"), 1);
}
