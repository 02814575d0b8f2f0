/*
 * Checks the chest slots piece by piece on a ChestScene: seeding, placeholders, placing,
 * countdown, repair of stored data, tutorial signals and layout. Most tests store chests, place
 * them through the stored-chests dialog, and then compare the stored rows with the objects in the
 * scene. Passing time is mostly simulated by ending one scene and constructing another on the same
 * folder with a later clock. The helpers look rows and dialogs up anew at each call, as placing
 * and opening change them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Signals.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "garage/entrance/LogoScreen.h"
#include "progression/chests/ChestActivation.h"
#include "progression/chests/ChestTimes.h"
#include "progression/chests/ChestsContainerDialog.h"
#include "progression/chests/ChestsDialog.h"
#include "progression/chests/DailyChestController.h"
#include "tests/progression/chests/ChestScene.h"
#include "ui/dialogs/DialogFrame.h"

using namespace App::Chests;
using chest_test::ChestScene;
using chest_test::START_TICKS;
using chest_test::TempFolder;

namespace {

constexpr int64_t MINUTE = ChestTimes::TICKS_PER_MINUTE;
constexpr int MINI_MINUTES = 15; // data/settings/ChestSetup.json

// Goes through the placeholder's own click handler and gives the dialog one frame to appear.
// Returns null when none did, so callers assert on the result first.
ChestsContainerDialog* OpenContainer(ChestScene& scene, int slot) {
    engine::PointerEventData tap;
    auto* placeholder = scene.Slot(slot)._chestActivator.Get();
    placeholder->OnPointerClick(tap);
    scene.Frames(1);
    auto found = engine::GameObject::FindObjectsOfType<ChestsContainerDialog>();
    return found.empty() ? nullptr : found.back();
}

// Invokes the button's event directly, without testing whether a pointer could reach it. A type
// without a row does nothing.
void PressOpen(ChestsContainerDialog& dialog, ChestType type) {
    for (auto& row : dialog.chests)
        if (row.type == type) row.openButton->OnClick().Invoke();
}

// Null means that the table has no row for the slot, which is different from a row marked Empty.
std::shared_ptr<App::DAO::SlotInfo> SlotRow(ChestScene& scene, ChestSlot slot) {
    for (const auto& row : scene.data.GetChestSlotsData()->Slots)
        if (row->ChestSlot == slot) return row;
    return nullptr;
}

// Returns -1 when the kind has no row at all, to tell that from a row with no chests left.
int Stored(ChestScene& scene, ChestType type) {
    for (const auto& row : scene.data.GetChestCollectionData()->ChestCollection)
        if (row->type == type) return row->chestAmount;
    return -1;
}

// Places a MINI chest into the slot through its placeholder and the stored-chests dialog, and
// lets it land.
void PlaceMini(ChestScene& scene, int slot) {
    // StoreChests sets the count, so the present one is read first: from 0 it becomes 1, and
    // placing the chest brings it back to 0.
    scene.StoreChests(ChestType::MINI, Stored(scene, ChestType::MINI) + 1);
    scene.Frames(1);
    // Written only after the frame above, because storing a chest can itself set the remembered
    // slot to the first empty one, which would replace the slot asked for here.
    scene.data.SetLong(ChestActivation::CLICKED_SLOT, slot); // as a tap on that slot's placeholder does
    // Shown directly instead of by a tap, since only the first empty slot has a visible
    // placeholder and the slot asked for may be another one, or full.
    auto* dialog =
        ChestsContainerDialog::ShowFromShade(*scene.dialogs, scene.analytics)->GetComponent<ChestsContainerDialog>();
    scene.Frames(1);
    PressOpen(*dialog, ChestType::MINI);
    // Long enough for the chest to finish falling, so callers find it at rest.
    scene.Seconds(1.5);
}

} // namespace

TEST(ChestSlots, AFirstRunSeedsTheKindsAndTheSlotsAndShowsNoPlaceholder) {
    TempFolder folder;
    ChestScene scene(folder.Path());
    const auto& chests = scene.data.GetChestCollectionData()->ChestCollection;
    // An ASSERT, because the checks below index the rows.
    ASSERT_EQ(chests.size(), 4u);
    // The order counts too: the rows are compared position by position.
    const ChestType kinds[] = {ChestType::MINI, ChestType::MEDIUM, ChestType::MEGA, ChestType::GIGA};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(chests[i]->type, kinds[i]);
        EXPECT_EQ(chests[i]->chestAmount, 0);
    }
    EXPECT_EQ(chests[0]->readyTimeMinutes, MINI_MINUTES);
    EXPECT_EQ(chests[3]->cardAmount, 12);
    // Guards the loop below, which dereferences each slot's row.
    ASSERT_EQ(scene.data.GetChestSlotsData()->Slots.size(), 4u);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(SlotRow(scene, static_cast<ChestSlot>(slot))->Empty);
        // All slots are empty here, yet no placeholder shows, because there is no stored chest to
        // place.
        EXPECT_FALSE(scene.Slot(slot)._chestActivator->Owner().ActiveInHierarchy());
    }
}

TEST(ChestSlots, AStoredChestShowsTheFirstEmptySlotsPlaceholderBlinking) {
    TempFolder folder;
    ChestScene scene(folder.Path());
    scene.StoreChests(ChestType::MEDIUM, 1);
    scene.Frames(1);
    // The expected value is slot == 1, so the first slot must show its placeholder and the other
    // three must not.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(scene.Slot(slot)._chestActivator->Owner().ActiveInHierarchy(), slot == 1) << slot;
    EXPECT_TRUE(scene.Slot(1)._chestActivator->IsBlinking());
    // The slot is remembered as soon as its placeholder appears, before any tap.
    EXPECT_EQ(scene.data.GetLong(ChestActivation::CLICKED_SLOT), 1);

    auto* dialog = OpenContainer(scene, 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(scene.sounds->Played().front().clipName, "click_01");
    // Only the kinds with stored chests are listed.
    for (const auto& row : dialog->chests) EXPECT_EQ(row.chestParent->ActiveSelf(), row.type == ChestType::MEDIUM);
    scene.StoreChests(ChestType::MEDIUM, 0);
    scene.Frames(1);
    // The slot is still empty. The placeholder goes because nothing is left to place.
    EXPECT_FALSE(scene.Slot(1)._chestActivator->Owner().ActiveInHierarchy());
}

TEST(ChestSlots, AChestGoesToTheRememberedSlotWhenEmptyElseToTheFirstEmptyOne) {
    TempFolder folder;
    ChestScene scene(folder.Path());
    // Slots 1 and 2 are empty as well, so landing in 3 shows that the remembered slot comes before
    // the first empty one.
    PlaceMini(scene, 3);
    EXPECT_FALSE(SlotRow(scene, ChestSlot::SLOT_3)->Empty);
    EXPECT_EQ(SlotRow(scene, ChestSlot::SLOT_3)->ChestType, ChestType::MINI);
    EXPECT_TRUE(scene.Chest(3, ChestType::MINI).Owner().ActiveInHierarchy());
    EXPECT_FALSE(scene.Chest(3, ChestType::MINI).IsFalling());
    EXPECT_EQ(Stored(scene, ChestType::MINI), 0);
    EXPECT_EQ(scene.analytics.events.back(), "chest_start");

    PlaceMini(scene, 3); // full now: the first empty row
    EXPECT_FALSE(SlotRow(scene, ChestSlot::SLOT_1)->Empty);
    // With 3 and then 1 taken, these two calls fill the last empty slots.
    PlaceMini(scene, 2);
    PlaceMini(scene, 4);
    // All full: the button only closes the dialog.
    scene.StoreChests(ChestType::MINI, 2);
    // With every slot full there is no placeholder to tap, so the dialog is opened through the
    // container.
    auto* dialog =
        scene.dialogs->ShowChestsContainerDialog<ChestsContainerDialog>()->GetComponent<ChestsContainerDialog>();
    scene.Frames(1);
    PressOpen(*dialog, ChestType::MINI);
    scene.Frames(1);
    // Still 2: a press that finds no empty slot must not use up a stored chest.
    EXPECT_EQ(Stored(scene, ChestType::MINI), 2);
    EXPECT_FALSE(scene.dialogs->HasActiveDialog());
    // Two chests are waiting, but a placeholder also needs an empty slot.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_FALSE(scene.Slot(slot)._chestActivator->Owner().ActiveInHierarchy()) << slot;
}

TEST(ChestSlots, TheStoredChestsDialogHoldsEveryKindsRowInsideItsPanelAndLeavesTheCloseButtonFree) {
    TempFolder folder;
    ChestScene scene(folder.Path());
    // One chest of every kind makes all four rows visible, the fullest the dialog can get.
    for (ChestType type : {ChestType::MINI, ChestType::MEDIUM, ChestType::MEGA, ChestType::GIGA})
        scene.StoreChests(type, 1);
    scene.Frames(1);
    auto* dialog =
        scene.dialogs->ShowChestsContainerDialog<ChestsContainerDialog>()->GetComponent<ChestsContainerDialog>();
    // Positions are measured after a second, once the dialog has had time to open.
    scene.Seconds(1);
    auto* close = engine::GameObject::Find("CloseButton");
    ASSERT_NE(close, nullptr);
    // Checks that a pointer gets through to the button, which a row lying over it would prevent.
    EXPECT_TRUE(engine::PointerDriver::Reaches(*close));
    const auto panel =
        Library::Dialogs::DialogFrame::Panel(*dialog).GetComponent<engine::RectTransform>()->ScreenRect();
    ASSERT_EQ(dialog->chests.size(), 4u);
    for (auto& row : dialog->chests) {
        // Names the chest kind in any failure within this pass.
        SCOPED_TRACE(engine::EnumName(row.type));
        ASSERT_TRUE(row.chestParent->ActiveInHierarchy());
        const auto rect = row.chestParent->GetComponent<engine::RectTransform>()->ScreenRect();
        // Both are upright rectangles, so two opposite corners inside the panel put the whole row
        // inside.
        EXPECT_TRUE(panel.Contains(rect.Min()) && panel.Contains(rect.Max())) << "inside the panel";
        EXPECT_TRUE(engine::PointerDriver::Reaches(row.openButton->Owner()));
    }
}

TEST(ChestSlots, APlacedChestCountsDownOnTheUtcClockAcrossRestarts) {
    TempFolder folder;
    {
        // The inner block ends this scene, and with it the engine, before the next one opens the
        // same folder.
        ChestScene scene(folder.Path());
        PlaceMini(scene, 2);
        const auto ready = scene.Chest(2, ChestType::MINI).Times().ReadyTime();
        ASSERT_TRUE(ready.has_value());
        // The tolerance, MINUTE / 60, is one second.
        EXPECT_NEAR(static_cast<double>(*ready - ChestTimes::UtcNowTicks()), MINI_MINUTES * MINUTE, MINUTE / 60.0);
        EXPECT_EQ(scene.Chest(2, ChestType::MINI).Times().State(), static_cast<int64_t>(ChestState::WAIT));
    }
    {
        // Ten of the fifteen minutes have gone by, so the chest must still be closed and the label
        // shows the remaining five.
        ChestScene later(folder.Path(), START_TICKS + 10 * MINUTE);
        auto& chest = later.Chest(2, ChestType::MINI);
        EXPECT_TRUE(chest.Owner().ActiveInHierarchy());
        EXPECT_FALSE(chest.CanOpen());
        EXPECT_TRUE(chest.timer->IsActive());
        const auto* shown = chest.timer->Owner().GetComponent<engine::RichTextWorld>();
        ASSERT_NE(shown, nullptr) << "the countdown is a label in the world, under the chest";
        EXPECT_TRUE(chest.timer->Owner().ActiveInHierarchy());
        EXPECT_EQ(shown->GetText(), "05:00");
    }
    {
        // Sixteen minutes are past the fifteen of the countdown, with one to spare for the time
        // spent placing the chest.
        ChestScene afterItsTime(folder.Path(), START_TICKS + 16 * MINUTE);
        auto& chest = afterItsTime.Chest(2, ChestType::MINI);
        EXPECT_TRUE(chest.CanOpen());
        EXPECT_TRUE(chest.open->ActiveInHierarchy());
        const auto* open = chest.open->GetComponent<engine::RichTextWorld>();
        ASSERT_NE(open, nullptr);
        EXPECT_FALSE(open->GetText().empty()) << "the open label says so";
        // The countdown and the open label take turns: one is hidden when the other shows.
        EXPECT_FALSE(chest.timer->Owner().ActiveSelf());
        // The stored state has moved on from WAIT, although the time ran out while no game was
        // running.
        EXPECT_EQ(chest.Times().State(), static_cast<int64_t>(ChestState::READY));
    }
}

TEST(ChestSlots, StoredStatesTheChestCannotUseAreRepairedOrLeftAlone) {
    TempFolder folder;
    {
        ChestScene scene(folder.Path());
        PlaceMini(scene, 1);
        PlaceMini(scene, 2);
        // A wait without a readable time, a state no chest knows, and a slot table short of rows.
        scene.data.SetString(ChestTimes::TimerKey(ChestType::MINI, ChestSlot::SLOT_1), "soon");
        // Slot 2 gets a state outside the known ones, to contrast with slot 1, which keeps a valid
        // state but an unreadable time.
        scene.data.SetLong(ChestTimes::StateKey(ChestType::MINI, ChestSlot::SLOT_2), 7);
        scene.data.SetString(ChestTimes::TimerKey(ChestType::MINI, ChestSlot::SLOT_2), "");
        auto& slots = scene.data.GetChestSlotsData()->Slots;
        // The loop header has no increment: erase already returns the next row, and stepping past
        // that would skip one.
        for (auto it = slots.begin(); it != slots.end();)
            it = (*it)->ChestSlot == ChestSlot::SLOT_3 ? slots.erase(it) : it + 1;
        scene.data.UpdateChestSlotsData();
        scene.engine->Step();
    }
    // An hour is far beyond a MINI chest's fifteen minutes, so a wait that had merely continued
    // would be over by now.
    ChestScene later(folder.Path(), START_TICKS + 60 * MINUTE);
    // Read straight from the store by kind and slot, without going through the chest object.
    const auto restarted = ChestTimes(later.data, ChestType::MINI, ChestSlot::SLOT_1).ReadyTime();
    ASSERT_TRUE(restarted.has_value());
    // About fifteen minutes remain, counted from this start, so the unreadable time was replaced
    // by a full new wait.
    EXPECT_NEAR(static_cast<double>(*restarted - ChestTimes::UtcNowTicks()), MINI_MINUTES * MINUTE, MINUTE / 60.0);
    EXPECT_FALSE(later.Chest(1, ChestType::MINI).CanOpen());
    EXPECT_EQ(later.data.GetString(ChestTimes::TimerKey(ChestType::MINI, ChestSlot::SLOT_2)), "");
    // The unknown state is kept as it was stored, not reset to one the chest knows.
    EXPECT_EQ(later.Chest(2, ChestType::MINI).Times().State(), 7);
    // The table was saved with three rows, so the missing one has been added again.
    ASSERT_EQ(later.data.GetChestSlotsData()->Slots.size(), 4u);
    EXPECT_TRUE(SlotRow(later, ChestSlot::SLOT_3)->Empty);
    // Adding the missing row must not reset slots that already hold a chest.
    EXPECT_FALSE(SlotRow(later, ChestSlot::SLOT_1)->Empty);
}

TEST(ChestSlots, TappingAPlacedChestTwiceOpensOneDialog) {
    TempFolder folder;
    ChestScene scene(folder.Path());
    PlaceMini(scene, 1);
    auto& chest = scene.Chest(1, ChestType::MINI);
    engine::PointerEventData tap;
    chest.OnPointerClick(tap);
    chest.OnPointerClick(tap); // during the bounce
    scene.Seconds(0.5);
    chest.OnPointerClick(tap); // while its dialog is open
    scene.Seconds(0.5);
    // Three taps, two before the dialog is up and one half a second later, must still leave a
    // single dialog.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ChestsDialog>().size(), 1u);
    EXPECT_EQ(scene.sounds->Played().size() >= 3, true);
}

TEST(ChestSlots, TheTutorialOpensTheFirstSlotsChestsAndPlacesAMiniOnlyAtItsStep) {
    TempFolder folder;
    ChestScene scene(folder.Path());
    scene.StoreChests(ChestType::MINI, 1);
    scene.Frames(1);
    // Counts the open dialogs afresh at each call, as the number changes from 0 to 1 and back
    // during the test.
    auto dialogsOpen = [] { return engine::GameObject::FindObjectsOfType<ChestsContainerDialog>().size(); };
    scene.bus->Fire<App::Signals::OpenChestsForTutor>(); // at another step
    scene.Frames(1);
    // A chest is waiting and a placeholder is shown, so only the tutorial step can have held the
    // dialog back.
    EXPECT_EQ(dialogsOpen(), 0u);

    scene.data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::OPEN_CHEST_POINTER_HELP);
    std::vector<engine::GameObject*> pointed;
    // Subscribed before the signal is fired again, so that the pointer sent while the dialog opens
    // is caught.
    scene.bus->Subscribe<App::Signals::TutorialPointerSignal>(
        [&](const App::Signals::TutorialPointerSignal& s) { pointed.push_back(s.PointerTarget.Get()); });
    scene.bus->Fire<App::Signals::OpenChestsForTutor>();
    scene.Frames(1);
    ASSERT_EQ(dialogsOpen(), 1u) << "only the first slot's placeholder answers";
    EXPECT_EQ(scene.data.GetLong(ChestActivation::CLICKED_SLOT), 1);
    ASSERT_EQ(pointed.size(), 1u);
    // The pointer must aim at the target inside the dialog that has just opened.
    EXPECT_EQ(pointed[0], engine::GameObject::FindObjectsOfType<ChestsContainerDialog>()[0]->targetForTutor.Get());

    // Places the chest without a button press: the stored count falls from 1 to 0, slot 1 fills,
    // and the dialog closes.
    scene.bus->Fire<App::Signals::ChestOnLocationTutorSignal>();
    scene.Seconds(1.5);
    EXPECT_EQ(Stored(scene, ChestType::MINI), 0);
    EXPECT_FALSE(SlotRow(scene, ChestSlot::SLOT_1)->Empty);
    EXPECT_TRUE(scene.Chest(1, ChestType::MINI).Owner().ActiveInHierarchy());
    EXPECT_EQ(dialogsOpen(), 0u);
}

// The chest area's places (templates/ChestSlots.json) in the view of the garage camera at its working x:
// every slot's chest and the countdown under it inside the view and clear of the other slots; the daily
// chest above the view until it comes in, then inside it, its countdown too.
TEST(ChestSlots, TheSlotsAndTheComingInDailyChestStandInsideTheGarageView) {
    // In world units the half width comes to 5 * 16 / 9, about 8.89.
    constexpr float HALF_HEIGHT = 5, HALF_WIDTH = HALF_HEIGHT * 16 / 9; // the camera's size 5 on a 16:9 screen
    constexpr float CHEST_HALF_WIDTH = 0.75f, CHEST_HALF_HEIGHT = 0.5f; // data/engine/sprites.json
    TempFolder folder;
    ChestScene scene(folder.Path());
    const float viewX = App::Scenes::LogoScreen::GARAGE_CAMERA_X;
    // Tests the whole box, not just its centre. A chest may be at most 8.89 - 0.75 = 8.14 from the
    // camera's x and 5 - 0.5 = 4.5 from zero in height.
    auto inView = [&](engine::Vector3 at, float halfWidth, float halfHeight) {
        return std::abs(at.x - viewX) + halfWidth <= HALF_WIDTH && std::abs(at.y) + halfHeight <= HALF_HEIGHT;
    };
    auto labelOf = [](ChestHandler& chest) { return chest.timer->GetTransform().Position(); };
    std::vector<float> xs;
    for (int slot = 1; slot <= 4; ++slot) {
        // Nothing has been placed: the chest objects are already in their slots, so their
        // positions can be read while the slots are empty.
        auto& chest = scene.Chest(slot, ChestType::MINI);
        const auto at = chest.GetTransform().Position();
        EXPECT_TRUE(inView(at, CHEST_HALF_WIDTH, CHEST_HALF_HEIGHT)) << "slot " << slot;
        EXPECT_TRUE(inView(labelOf(chest), CHEST_HALF_WIDTH, 0.2f)) << "slot " << slot << "'s countdown";
        // The label's centre must lie more than 0.3 below the chest's centre, so it may overlap
        // the bottom edge of the picture a little.
        EXPECT_LT(labelOf(chest).y, at.y - CHEST_HALF_HEIGHT + 0.2f) << "under the chest";
        xs.push_back(at.x);
    }
    // Neighbours must be at least 1.5 apart. The difference is signed, so the slots must also run
    // from left to right in the order of their numbers.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 2 * CHEST_HALF_WIDTH) << "slots side by side";

    auto& daily = scene.Daily();
    const auto placed = daily.GetTransform().Position();
    // Even the lower edge has to be above the view, which puts the chest's centre higher than 5.5.
    EXPECT_GT(placed.y - CHEST_HALF_HEIGHT, HALF_HEIGHT) << "out of sight before the merge step";
    // Sets the chest at its final height directly instead of playing its arrival, and keeps its x.
    daily.GetTransform().SetPosition({placed.x, daily.GetComponent<DailyChestController>()->_availablePosY, 0});
    EXPECT_TRUE(inView(daily.GetTransform().Position(), CHEST_HALF_WIDTH, CHEST_HALF_HEIGHT));
    // The label's position is read again after the move, so this also shows that the countdown
    // came along with the chest.
    EXPECT_TRUE(inView(labelOf(daily), CHEST_HALF_WIDTH, 0.2f));
}
