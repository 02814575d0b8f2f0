/*
 * Tests of merging two equal cards, or two baths, that lie in the left and right slots: the price
 * is paid and one item of the next level takes their place. A test fills the collection or deck,
 * sets the money, drops items into the slots and steps the engine until the side dots are done. It
 * then merges through the button, or calls MergeProcess to go past the button, and checks the
 * lists, the money and the signals sent. Tests that loop over cases share one fixture, so they
 * empty the slots and the collection between passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "MergeWorld.h"
#include "engine/ui/PointerDriver.h"
#include "garage/merge/MergeButtonNotification.h"
#include "garage/merge/MergeResultView.h"

using namespace MergeTest;
using App::SetupsScript::BathType;
using CodeBase::Infrastructure::CounterType;

namespace {

// GoogleTest builds a new fixture object for each test, so cards, money, recorded signals and
// altered prices do not carry over from one test to the next.
struct Merging : ::testing::Test, MergeWorld {};

// Two PADDLE cards of level 3 give one of level 4. The price is looked up by the level reached,
// not the level spent, so with price + 5 in hand exactly 5 must remain.
TEST_F(Merging, ACollectionCardAndADeckCardBecomeOneCardOfTheNextLevelWithANewId) {
    auto fromCollection = world.AddCard(world.Collection(), WeaponType::PADDLE, 3);
    world.AddCard(world.Collection(), WeaponType::BRUSH, 1);
    auto fromDeck = world.AddCard(world.Deck(), WeaponType::PADDLE, 3);
    world.Store();
    // A collection card that happens to share the deck card's ID is not touched.
    auto sharer = world.AddCard(world.Collection(), WeaponType::BOW, 2, fromDeck->ID);
    world.data.UpdateCardCollectionData();
    const int price = static_cast<int>(prices.GetMergeCostByLevel(4));
    Money(price + 5);

    Drop(*left, fromCollection);
    Drop(*right, fromDeck);
    RunFor(0.2f);
    ASSERT_TRUE(ButtonShown());
    EXPECT_EQ(merge->cost->GetText(), std::to_string(price));
    Press();

    EXPECT_TRUE(world.Deck().empty());
    // The vectors are compared in order: BRUSH and BOW keep their sequence and the merged PADDLE
    // goes to the end, which is why the result is read at index 2 below.
    std::vector<std::pair<WeaponType, int>> kinds;
    for (const auto& card : world.Collection()) kinds.push_back({card->WeaponType, card->Level});
    EXPECT_EQ(kinds, (std::vector<std::pair<WeaponType, int>>{
                         {WeaponType::BRUSH, 1}, {WeaponType::BOW, 2}, {WeaponType::PADDLE, 4}}));
    const auto& result = world.Collection()[2];
    // The test's shared pointers keep the source cards readable after the merge has taken them out
    // of the lists.
    for (int source : {fromCollection->ID, fromDeck->ID, sharer->ID}) EXPECT_NE(result->ID, source);
    EXPECT_EQ(Money(), 5);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].CardLevel, 4);
    EXPECT_TRUE(taken[0].FromMegre);
    EXPECT_EQ(taken[0].WeaponType, WeaponType::PADDLE);
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events.back().first, "equipment_merge");
    EXPECT_EQ(analytics.events.back().second, (std::map<std::string, std::string>{{"id", "2"}, {"lvl", "4"}}));
    EXPECT_TRUE(left->IsFree());
    EXPECT_TRUE(right->IsFree());
    EXPECT_TRUE(total->IsShowingMergedCard());
}

// Baths differ from cards in one rule: the result carries the ID of the bath put in last, here the
// one in the right slot, instead of a new one.
TEST_F(Merging, TwoBathsBecomeOneOfTheNextLevelKeepingTheLastSlottedId) {
    auto& baths = world.data.GetBathCollection()->BathDatas;
    for (int i = 0; i < 3; ++i) {
        auto bath = std::make_shared<App::DAO::BathInCollectionData>();
        bath->VorrelBathType = i < 2 ? BathType::BATH_TYPE_3 : BathType::BATH_TYPE_5;
        bath->Level = 2;
        baths.push_back(bath);
    }
    world.data.UpdateBathCollection();
    // Both sources are held by pointer because baths refers to the live list, where positions
    // shift once the merge has changed it.
    auto first = baths[0], second = baths[1];
    Money(1000);
    Drop(*left, first);
    Drop(*right, second);
    RunFor(0.2f);
    Press();

    // Three baths less two sources plus one result leave two. BATH_TYPE_5 moves up to index 0 and
    // the result stands last, at level 2 + 1 = 3.
    ASSERT_EQ(baths.size(), 2u);
    EXPECT_EQ(baths[0]->VorrelBathType, BathType::BATH_TYPE_5);
    EXPECT_EQ(baths[1]->VorrelBathType, BathType::BATH_TYPE_3);
    EXPECT_EQ(baths[1]->Level, 3);
    EXPECT_EQ(baths[1]->ID, second->ID);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].BathType, BathType::BATH_TYPE_3);
    EXPECT_EQ(taken[0].WeaponType, WeaponType::NONE);
    EXPECT_EQ(Money(), 1000 - prices.GetMergeCostByLevel(3));
}

// The button against the money, exactly the price and one less.
TEST_F(Merging, TheButtonCanBePressedOnlyWhenTheMoneyCoversThePrice) {
    // The first pass has exactly the price and ends with no money and one card. The second is one
    // short and must end with price - 1 and both cards.
    for (int64_t shortBy : {0, 1}) {
        SCOPED_TRACE(shortBy);
        auto a = world.AddCard(world.Collection(), WeaponType::PADDLE, 1);
        auto b = world.AddCard(world.Collection(), WeaponType::PADDLE, 1);
        world.Store();
        const int64_t price = prices.GetMergeCostByLevel(2);
        Money(price - shortBy);
        Drop(*left, a);
        Drop(*right, b);
        RunFor(0.2f);
        EXPECT_EQ(merge->merge->Interactable(), shortBy == 0);
        EXPECT_EQ(merge->mergeButtonImage->Sprite(), shortBy == 0 ? "on" : "off");
        // MergeProcess is called directly, so on the second pass the controller itself has to
        // refuse; a disabled button alone would not be enough.
        merge->MergeProcess();
        RunFor(0.5f);
        EXPECT_EQ(Money(), shortBy == 0 ? 0 : price - 1);
        EXPECT_EQ(world.Collection().size(), shortBy == 0 ? 1u : 2u);
        // The next pass adds its own two cards and counts the collection again, so slots and list
        // have to be empty first.
        left->ClearMergePlace();
        right->ClearMergePlace();
        world.Collection().List().clear();
        world.Store();
    }
}

// A pair that cannot merge: no button, and a merge asked for all the same pays and changes nothing.
TEST_F(Merging, APairAtTheHighestLevelOrWithoutAPriceIsNotMerged) {
    struct Case {
        const char* name;
        WeaponType type;
        int level;
        bool withPrices;
    };
    // Each case blocks the merge for a different reason while 100000 in money rules out a lack of
    // funds. The second clears the price table, so even a level 1 pair has no cost to pay.
    for (const Case c : {Case{"the highest level", WeaponType::MINA_BOMB, 9, true},
                         Case{"a level without a price", WeaponType::PADDLE, 1, false}}) {
        SCOPED_TRACE(c.name);
        // The whole setup is copied so that the emptied table can be put back at the end of the
        // pass.
        const auto kept = prices;
        if (!c.withPrices) prices.mergeCostValues.clear();
        SlotPair(c.type, c.level, 100000);
        RunFor(0.2f);
        EXPECT_FALSE(ButtonShown());
        merge->MergeProcess();
        RunFor(0.5f);
        EXPECT_EQ(world.Collection().size(), 2u);
        EXPECT_EQ(Money(), 100000);
        prices = kept;
        left->ClearMergePlace();
        right->ClearMergePlace();
        world.Collection().List().clear();
        world.Store();
    }
}

// The gap is measured from the previous tap and must be below 0.75 s. From 1.0 to 1.75 it is
// exactly 0.75, which does not count, yet the tap at 1.75 still starts a new pair with the one at
// 2.49. Emptying the slot leaves the card in the collection.
TEST_F(Merging, TwoTapsUnderThreeQuartersOfASecondEmptyASlot) {
    auto a = world.AddCard(world.Collection(), WeaponType::PADDLE, 1);
    world.Store();
    Drop(*left, a);
    Tap(*left, 1.0f);
    Tap(*left, 1.75f); // 0.75 s: not a double tap
    EXPECT_FALSE(left->IsFree());
    Tap(*left, 2.49f); // 0.74 s after the second
    EXPECT_TRUE(left->IsFree());
    EXPECT_EQ(world.Collection().size(), 1u);
}

// The taps carry their own times and run no frames, so the right slot is emptied before the dots
// have moved at all. The frames that follow must not bring the button up.
TEST_F(Merging, ASlotEmptiedWhileTheSideDotsRunCallsTheMergeOff) {
    SlotPair(WeaponType::PADDLE, 1, 1000);
    Tap(*right, 1.0f);
    Tap(*right, 1.2f); // before the dots are done
    RunFor(0.2f);
    EXPECT_FALSE(ButtonShown());
    merge->MergeProcess();
    RunFor(0.5f);
    EXPECT_EQ(world.Collection().size(), 2u);
    EXPECT_EQ(Money(), 1000);
}

TEST_F(Merging, TheSlotsHoldTheirCardsWhileTheMergeRuns) {
    SlotPair(WeaponType::PADDLE, 1, 1000);
    RunFor(0.2f);
    engine::PointerEventData click;
    // The click is sent without Press, which would run the merge to its end before the slots could
    // be tapped.
    merge->merge->OnPointerClick(click);
    Tap(*left, 5.0f);
    Tap(*left, 5.1f);
    EXPECT_FALSE(left->IsFree());
    RunFor(0.5f);
    ASSERT_EQ(world.Collection().size(), 1u);
    EXPECT_EQ(world.Collection()[0]->Level, 2);
}

TEST_F(Merging, ACardStoredNoLongerCallsTheMergeOffWithNothingPaid) {
    auto b = SlotPair(WeaponType::PADDLE, 1, 1000).second;
    RunFor(0.2f);
    // The slots still hold both cards, but the list has lost the first. The merge has to look its
    // cards up again before paying, or money would go for a card that is no longer owned.
    world.Collection().List().erase(world.Collection().begin()); // gone elsewhere meanwhile
    merge->MergeProcess();
    RunFor(0.5f);
    EXPECT_EQ(Money(), 1000);
    ASSERT_EQ(world.Collection().size(), 1u);
    EXPECT_EQ(world.Collection()[0], b);
}

TEST_F(Merging, TheResultIgnoresTapsDuringItsFlyInAndGoesOnTheFirstTapAfter) {
    SlotPair(WeaponType::PADDLE, 1, 1000);
    RunFor(0.2f);
    engine::PointerEventData click;
    merge->merge->OnPointerClick(click);
    RunFor(0.1f); // the middle dots are done; the card flies in for 0.6 s
    ASSERT_TRUE(total->IsShowingMergedCard());
    // EndMerge acts here as the tap on the result. The waits add up to 6 + 6 + 38 = 50 frames
    // after the click, enough for the dots and the fly-in.
    total->EndMerge();
    RunFor(0.1f);
    EXPECT_TRUE(total->IsShowingMergedCard());
    RunFor(0.6f);
    ASSERT_TRUE(total->IsAnimFinish());
    total->EndMerge();
    RunFor(1);
    EXPECT_FALSE(total->IsShowingMergedCard());
}

// One card of level 9 gives no pair; a second in the deck does, so the mark counts collection and
// deck together.
TEST_F(Merging, TheMergeMarkLightsForAnyTwoCardsOfOneKindAndLevel) {
    auto* button = world.Panel("MergeButtonIcon");
    button->SetActive(false); // as a template builds it: injected before it wakes
    auto* icon = button->AddComponent<engine::Image>();
    auto* mark = button->AddComponent<App::Dialogs::Merge::MergeButtonNotification>();
    mark->mergeButtonIcon = icon;
    mark->canMergeSprite = "can";
    mark->noMergeSprite = "cannot";
    world.container.Inject(*mark);
    button->SetActive(true);
    world.AddCard(world.Collection(), WeaponType::PADDLE, 9);
    world.Store();
    world.engine.Step();
    EXPECT_EQ(icon->Sprite(), "cannot");
    world.AddCard(world.Deck(), WeaponType::PADDLE, 9);
    world.Store();
    // No frame is stepped after the second card is added, so the icon must change by the time the
    // signal has been fired.
    world.bus.Fire<App::Signals::MergeAvailableSignal>();
    EXPECT_EQ(icon->Sprite(), "can");
}

// A list card dragged as a person would, its copy released at a distance from the free left slot.
TEST_F(Merging, ACopyReleasedUnderOneUnitFromAFreeSlotLiesInIt) {
    auto card = world.AddCard(world.Collection(), WeaponType::PADDLE, 1);
    world.Store();
    auto* cell = world.Panel("Cell", world.Panel("Content", world.Panel("List", dialog)));
    auto* item = world.container.Instantiate(App::Garage::MERGE_CARD_TEMPLATE, cell);
    item->GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); // centred in its cell
    auto* widget = item->GetComponentInChildren<Card>();
    world.engine.Step();
    widget->Setup(card);
    widget->SetMergeDrag(left, right);
    right->GetTransform().SetPosition({100, 0, 0}); // out of reach
    engine::PointerDriver finger(world.engine);
    const engine::Vector2 centre = engine::PointerDriver::CenterOf(widget->Owner());
    // The drag covers one unit, so a slot 2 units away is left at a distance of exactly 1 and
    // stays free, while one at 1.99 is left at 0.99 and takes the card. The miss comes first
    // because a hit fills the slot.
    for (auto [slotAt, fills] : std::vector<std::pair<float, bool>>{{2.0f, false}, {1.99f, true}}) {
        SCOPED_TRACE(slotAt);
        left->GetTransform().SetPosition(widget->GetTransform().Position() + engine::Vector3{slotAt, 0, 0});
        finger.Drag(centre, centre + engine::Vector2{World::PIXELS_PER_UNIT, 0}, 4); // one unit to the right
        world.engine.Step();
        EXPECT_EQ(!left->IsFree(), fills);
        EXPECT_EQ(left->GetCardInfo() == card, fills);
    }
}

TEST_F(Merging, TheResultFrameFollowsTheTab) {
    auto* view = world.Panel("ResultView")->AddComponent<App::Dialogs::Merge::MergeResultView>();
    view->_view = total;
    view->mergeResultSmall = world.Panel("Small", &view->Owner())->AddComponent<engine::Image>();
    view->mergeResultNormal = world.Panel("Normal", &view->Owner())->AddComponent<engine::Image>();
    view->mergeResultBath = world.Panel("Bath", &view->Owner())->AddComponent<engine::Image>();
    using App::Dialogs::Merge::FilterType;
    // Small, bath and normal frames are each shown in turn, so every change of frame also has to
    // hide the one before it. The last three tabs share the normal frame.
    for (auto [tab, frame] :
         std::vector<std::pair<FilterType, engine::Image*>>{{FilterType::ONE_ACTION, view->mergeResultSmall},
                                                            {FilterType::BATH, view->mergeResultBath},
                                                            {FilterType::ALL, view->mergeResultNormal},
                                                            {FilterType::LONG_DISTANCE, view->mergeResultNormal},
                                                            {FilterType::DEFENCE, view->mergeResultNormal}}) {
        view->Setup(tab);
        EXPECT_EQ(total->CurrentResultView(), frame) << engine::EnumName(tab);
        for (auto* each : {view->mergeResultSmall, view->mergeResultNormal, view->mergeResultBath})
            EXPECT_EQ(each->Owner().ActiveSelf(), each == frame) << engine::EnumName(tab);
    }
}

} // namespace
