/*
 * Plays the whole game headless, from a prepared store through the garage's buttons, dialogs and
 * drags, and checks what a player would see and what the store then holds. A test calls Prepare
 * before Start, because Start opens the game on the stored state. Scripts given to Play act on
 * objects by name, so a test renames the card it wants to touch. Tests that loop over cases call
 * Stop after each one, which ends the game and deletes the data folder the next Prepare fills
 * again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "garage/merge/MergeDialog.h"
#include "garage/merge/MergeTotalView.h"
#include "tests/garage/GarageGame.h"

using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::SetupsScript::WeaponType;
using App::Tutorial::TutorialStepType;

namespace {

using GarageScene = garage_test::GarageGame;

TEST_F(GarageScene, AReturningPlayerSeesTheGarageAndMovesCardsAsAPersonWould) {
    Prepare(6, 3);
    Start();
    EXPECT_EQ(CurtainAlpha(), 0.0f) << "the curtain opens";
    auto* showcase = engine::GameObject::FindObjectOfType<App::Scenes::MovePlayerMainScene>();
    ASSERT_NE(showcase, nullptr);
    EXPECT_FLOAT_EQ(showcase->GetTransform().LocalPosition().x, App::Scenes::MovePlayerMainScene::SHOWN_X);
    ASSERT_FALSE(health.empty());
    EXPECT_FLOAT_EQ(health.back().HPChangedPercent, 1);
    EXPECT_FLOAT_EQ(health.back().CurrentHealthPoint, 177); // BATH_TYPE_1 at level 1

    Play("tap WeaponsButton\nwait 0.5\n");
    auto* dialog = engine::GameObject::FindObjectOfType<App::Dialogs::CardCollections::WeaponCollectionDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Shown().size(), 3u);
    // Gathers the items anew at each call, as moves change them. Items outside the deck or without
    // a card are left out.
    auto deckItems = [&] {
        std::vector<DeckCard*> items;
        for (auto* item : engine::GameObject::FindObjectsOfType<DeckCard>())
            if (item->IsOnBattleCollection() && item->GetCardInfo()) items.push_back(item);
        return items;
    };
    ASSERT_EQ(deckItems().size(), 6u);

    // A double tap sends a deck card back to the collection.
    const int tapped = deckItems().front()->GetCardInfo()->GetId();
    // The script finds its target by name, so the chosen card first gets one of its own.
    deckItems().front()->Owner().SetName("TappedCard");
    Play("doubletap TappedCard 0.3\nwait 0.3\n");
    EXPECT_EQ(Data().GetBattleCardInfoData()->CardInfos.size(), 5u);
    auto collection = Ids(Data().GetCardCollectionData()->Collection);
    EXPECT_NE(std::find(collection.begin(), collection.end(), tapped), collection.end());
    // Five in the deck and four in the collection are still the nine cards of the start.
    ExpectStoredApart(9);

    // A clone dragged from the strip onto the deck brings one in.
    // The strip card nearest below the deck, so that the finger moves up onto it (a sideways move
    // scrolls the strip instead).
    const float deckX = engine::PointerDriver::CenterOf(*engine::GameObject::Find("Deck")).x;
    Card* stripCard = nullptr;
    auto offDeck = [&](Card* card) { return std::abs(engine::PointerDriver::CenterOf(card->Owner()).x - deckX); };
    auto reachable = [](Card* card) { return engine::PointerDriver::Reaches(card->Owner()); };
    // A candidate sits two levels below DragStrip, holds a card and can be reached by the pointer.
    // Of these, the one whose centre is horizontally closest to the deck's wins; on a tie the
    // first found stays.
    for (auto* card : engine::GameObject::FindObjectsOfType<Card>())
        if (card->GetCardInfo() && card->Owner().Parent() && card->Owner().Parent()->Parent()->Name() == "DragStrip" &&
            reachable(card) && (!stripCard || offDeck(card) < offDeck(stripCard)))
            stripCard = card;
    ASSERT_NE(stripCard, nullptr) << "the strip shows the collection";
    stripCard->Owner().SetName("StripCard");
    // The key is taken before the drag, so the check afterwards needs only the deck's list and not
    // the dragged object.
    const int dragged = stripCard->GetCardInfo()->GetId();
    Play("drag StripCard Deck\nwait 0.3\n");
    EXPECT_EQ(Data().GetBattleCardInfoData()->CardInfos.size(), 6u);
    auto deck = Ids(Data().GetBattleCardInfoData()->CardInfos);
    EXPECT_NE(std::find(deck.begin(), deck.end(), dragged), deck.end()) << "the dragged card itself";
    ExpectStoredApart(9);
}

TEST_F(GarageScene, TheFightButtonChecksTheDeckBeforeAnythingElse) {
    // Four cards are one too few for the fight button; the fifth, added below, is enough.
    Prepare(4, 2);
    Start();
    Play("tap FightButton\nwait 0.5\n");
    EXPECT_TRUE(engine::GameObject::Find("Toast")) << "the toast says why";
    EXPECT_EQ(Scene(), "Main");
    auto events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "game_start"), 0) << "a refused battle sends nothing";

    // One more card and the road is open.
    auto card = std::make_shared<BattleCardInfo>();
    card->WeaponType = WeaponType::BRUSH;
    card->Level = 1;
    Data().GetBattleCardInfoData()->CardInfos.push_back(card);
    // The card was pushed straight into the list, past the game's own moves, so the list has to be
    // written here.
    Data().UpdateBattleCardInfoData();
    Play("wait 5\ntap FightButton\nwait 1\ntap BoostersFight\n");
    // The battle scene does not come at a fixed moment, so the engine runs until it is active.
    ASSERT_TRUE(_engine->RunUntil([&] { return Scene() == "BattleScene"; }, 600));
    events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "game_start"), 1);
}

TEST_F(GarageScene, TheTutorialsEmptyingBeforeTheFirstChestSparesAPlayerWithProgress) {
    // Without a win both lists are emptied, the weapons step finds no deck to return, and the
    // collection ends at 0. With seven wins the 3 stored cards stay and the deck's 5 join them,
    // which makes 8.
    struct Case {
        int wins;
        size_t collectionAfter;
    };
    // The weapons step after it returns the deck (5) into the collection.
    for (const Case c : {Case{0, 0}, Case{7, 3 + 5}}) {
        Prepare(5, 3, TutorialStepType::FIRST_CHEST, c.wins, TutorialStepType::FIRST_CHEST);
        Start();
        EXPECT_EQ(Data().GetCardCollectionData()->Collection.size(), c.collectionAfter) << c.wins << " wins";
        Stop();
    }
}

TEST_F(GarageScene, TheWeaponsStepReturnsTheDeckKeepingTheCards) {
    Prepare(5, 2, TutorialStepType::FIRST_WEAPON_POINTER, 1, TutorialStepType::MOVE_TO_GARAGE);
    // The step acts while the garage opens, so no tap is needed before the checks.
    Start();
    EXPECT_TRUE(Data().GetBattleCardInfoData()->CardInfos.empty());
    ExpectStoredApart(7);
}

TEST_F(GarageScene, ADialogHeldByTheTutorialCanBeLeftWhenItsStepCannotBeDone) {
    // The deck is empty, so these are all the cards there are. With one the step can still be done
    // and the tap on the close button must not close the dialog; with none it must.
    for (int cards : {1, 0}) {
        Prepare(0, cards, TutorialStepType::AUTO_BUILD_HELP, 1, TutorialStepType::AUTO_BUILD_POINTER_HELP);
        Start();
        // The creature speaks first; its cloud takes the tap.
        Play("tap WeaponsButton\nwait 1\ntap TutorialHelpView(Clone)\nwait 1\ntap CloseButton\nwait 0.5\n");
        const bool open = engine::GameObject::FindObjectOfType<App::Dialogs::CardCollections::WeaponCollectionDialog>();
        EXPECT_EQ(open, cards > 0) << cards << " cards to build from";
        Stop();
    }
}

// The garage's buttons wait for the features the tutorial unlocks: hidden and not interactable
// until then, shown at once when the unlock comes.
TEST_F(GarageScene, TheTutorialShowsTheGaragesButtonsAsItUnlocksThem) {
    const std::vector<std::string> gated = {"WeaponsButton",    "BathsButton",        "MergeButton",   "FightButton",
                                            "BattlePassButton", "AchievementsButton", "X2RewardButton"};
    struct Case {
        TutorialStepType doneUpTo, current;
        // A gated button not named here has to be hidden. X2RewardButton is in none of the sets,
        // so it is expected hidden in every case.
        std::set<std::string> shown;
    };
    const Case cases[] = {
        // Just past the first chest: the weapons button that the arrow points at.
        {TutorialStepType::OPEN_CHEST, TutorialStepType::MOVE_TO_GARAGE, {"WeaponsButton"}},
        // The fight button step: the garage unlocks it as it resumes there.
        {TutorialStepType::CLOSE_BATH_COLLECTION_DIALOG_POINTER_HELP,
         TutorialStepType::RANDOM_BATTLE_POINTER_HELP,
         {"WeaponsButton", "BathsButton", "FightButton"}},
        // Past the whole tutorial: all but the double reward, which the first beaten boss unlocks.
        {TutorialStepType::END_BOSS_TUTOR,
         TutorialStepType::END_BOSS_TUTOR,
         {"WeaponsButton", "BathsButton", "MergeButton", "FightButton", "BattlePassButton", "AchievementsButton"}},
    };
    // Each case starts a game of its own from a stored step, so the buttons must come out right
    // from the saved progress alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.current));
        Prepare(5, 2, c.doneUpTo, 1, c.current);
        Start();
        for (const auto& name : gated) {
            auto* button = engine::GameObject::Find(name);
            // Find gives null for a hidden button, so this one comparison catches both a button
            // missing and one shown too early.
            EXPECT_EQ(button != nullptr, c.shown.count(name) == 1) << name;
            if (button) {
                EXPECT_TRUE(button->GetComponent<engine::Button>()->Interactable()) << name;
            }
        }
        EXPECT_NE(engine::GameObject::Find("SettingsButton"), nullptr) << "never gated";
        Stop();
    }

    // The state of the first case again, in which the battle pass button is hidden.
    Prepare(5, 2, TutorialStepType::OPEN_CHEST, 1, TutorialStepType::MOVE_TO_GARAGE);
    Start();
    Data().SetExtensionUnlock(App::Tutorial::Extension::BATTLE_PASS, true);
    // No frame runs between the unlock and this search, so the button has to appear within the
    // unlocking call itself.
    auto* pass = engine::GameObject::Find("BattlePassButton");
    ASSERT_NE(pass, nullptr) << "shown at once";
    EXPECT_TRUE(pass->GetComponent<engine::Button>()->Interactable());
    Play("tap BattlePassButton\nwait 0.5\n"); // and a finger reaches it
}

// Two equal level-3 cards, one of the collection and one of the deck, dragged into the slots and
// merged, as a person would.
TEST_F(GarageScene, TwoEqualCardsDraggedIntoTheSlotsBecomeOneOfTheNextLevel) {
    Prepare(4, 0); // four kinds in the deck: nothing to merge
    Start();
    auto* mark = engine::GameObject::Find("MergeIcon")->GetComponent<engine::Image>();
    EXPECT_EQ(mark->Sprite(), "Marks/NoMerge");
    // Serves both lists, whose record types differ, and returns the record so that its card on the
    // screen can be found later by the same pointer.
    auto add = [](auto& list, auto card) {
        card->WeaponType = WeaponType::PADDLE;
        card->Level = 3;
        list.push_back(card);
        return card;
    };
    auto fromCollection = add(Data().GetCardCollectionData()->Collection, std::make_shared<CardInfo>());
    auto fromDeck = add(Data().GetBattleCardInfoData()->CardInfos, std::make_shared<BattleCardInfo>());
    // Both lists are written before the dialog opens, so the two new cards have keys to compare
    // with the merged card's.
    Data().UpdateCardCollectionData();
    Data().UpdateBattleCardInfoData();
    // Pays for one merge at 80 and must leave 20.
    Data().GetVorrelData()->DefaultMoney = 100;
    Data().UpdateVorrelData();
    // The cards were added by hand, so the signal is fired by hand as well. The mark is checked
    // right after it, with no frame in between.
    Bus().Fire<App::Signals::MergeAvailableSignal>();
    EXPECT_EQ(mark->Sprite(), "Marks/CanMerge");

    Play("tap MergeButton\nwait 0.5\n");
    auto* dialog = engine::GameObject::FindObjectOfType<App::Dialogs::Merge::MergeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CurrentFilter(), App::Dialogs::Merge::FilterType::CLOSE_DISTANCE);
    // Finds the merge list's card that shows this very record, compared by pointer, and renames it
    // for the script. The parent's name leaves out other cards on the screen. It returns false
    // when there is none, so the caller's assertion stops the test before a drag without a target.
    auto name = [](const std::shared_ptr<ICardInfo>& record, const std::string& as) {
        for (auto* card : engine::GameObject::FindObjectsOfType<Card>())
            if (card->GetCardInfo() == record && card->Owner().Parent()->Name() == "MergeCard(Clone)") {
                card->Owner().SetName(as);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(name(fromCollection, "FromCollection"));
    Play("drag FromCollection LeftPlace\nwait 0.5\n");
    ASSERT_EQ(dialog->Shown().size(), 1u) << "only the partner is left in the list";
    // Named only after the first drag, which changes the list, so the name goes to a card that is
    // there now.
    ASSERT_TRUE(name(fromDeck, "FromDeck"));
    Play("drag FromDeck RightPlace\nwait 0.5\ntap MergeCardsButton\nwait 0.5\n");

    Data().GetData(); // as the store holds it
    const auto& collection = Data().GetCardCollectionData()->Collection;
    ASSERT_EQ(collection.size(), 1u);
    EXPECT_EQ(collection[0]->WeaponType, WeaponType::PADDLE);
    EXPECT_EQ(collection[0]->Level, 4);
    // The test's own pointers keep both old records alive after they left the lists, so their keys
    // can still be read. The merged card must have a new key and not take over either one.
    EXPECT_NE(collection[0]->ID, fromCollection->ID);
    EXPECT_NE(collection[0]->ID, fromDeck->ID);
    // The deck went from four cards to five with the added paddle and is back at four, so the
    // merge took the right one's place out of it.
    EXPECT_EQ(Data().GetBattleCardInfoData()->CardInfos.size(), 4u);
    EXPECT_EQ(Data().GetVorrelData()->DefaultMoney, 100 - 80) << "the level-4 price, once";
    // Without this flag the loop would pass even if no merge event had been sent.
    bool sent = false;
    for (const auto& event : sdk::AnalyticsSdk::Instance().Delivered())
        if (event["event"] == "equipment_merge") {
            sent = true;
            EXPECT_EQ(event["properties"]["id"], 2);
            EXPECT_EQ(event["properties"]["lvl"], 4);
        }
    EXPECT_TRUE(sent);

    // The result panel takes the first tap; the dialog's close button is tapped after it.
    Play("wait 1\ntap ResultPanel\nwait 1.5\ntap CloseButton\nwait 0.5\n");
    EXPECT_EQ(engine::GameObject::FindObjectOfType<App::Dialogs::Merge::MergeDialog>(), nullptr);
    // No signal is fired by hand this time: the merge itself has to bring the mark up to date.
    EXPECT_EQ(mark->Sprite(), "Marks/NoMerge") << "the garage's mark follows";
}

// Lists longer than their views start at their views' top (or left) edge: the first cards are in
// view and a finger reaches them.
TEST_F(GarageScene, LongListsShowTheirFirstCardsInView) {
    Prepare(15, 15);
    Start();
    auto firstCardsInView = [](const char* listName) {
        auto* view = engine::GameObject::Find(listName);
        // The lambda returns nothing, so the failure can be returned directly. It is recorded
        // without ending the test, and the other lists are still checked.
        if (!view) return ADD_FAILURE() << listName;
        const auto area = view->GetComponent<engine::RectTransform>()->ScreenRect();
        int inView = 0;
        for (auto* card : engine::GameObject::FindObjectsOfType<Card>()) {
            if (!card->GetCardInfo()) continue;
            bool under = false;
            // Climbs from the card towards the root until it meets the view, as the number of
            // levels between them need not be the same in each list.
            for (auto* parent = card->Owner().Parent(); parent && !under; parent = parent->Parent())
                under = parent == view;
            // Counts by the centre, so a card cut by the view's edge still counts while its middle
            // is inside.
            if (under && area.Contains(engine::PointerDriver::CenterOf(card->Owner()))) ++inView;
        }
        EXPECT_GE(inView, 3) << listName << ": the first cards are in view";
    };
    Play("tap WeaponsButton\nwait 0.5\n");
    for (const char* listName : {"Collection", "DragStrip", "DeckList"}) firstCardsInView(listName);
    // The merge dialog opens with the CLOSE_DISTANCE filter, so TabAll is tapped to have the long
    // list to look at.
    Play("tap CloseButton\nwait 0.5\ntap MergeButton\nwait 0.5\ntap TabAll\nwait 0.5\n");
    firstCardsInView("MergeList");
}

} // namespace
