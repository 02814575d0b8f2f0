/*
 * Checks which cards the merge dialog lists, in what order, and which tab it opens on. A test
 * fills the weapon and bath collections first and then calls Open, which stores them, builds the
 * dialog with its two slots and runs a step. After that it changes the tab or drops cards into the
 * slots and reads the list back, mostly as short texts. Pairs of equal cards are what steer the
 * choice of tab.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GarageWorld.h"
#include "core/Signals.h"
#include "engine/Enum.h"
#include "garage/card/Card.h"
#include "garage/merge/MergeDialog.h"
#include "garage/merge/MergePlace.h"

using namespace GarageTest;
using App::Dialogs::Merge::FilterType;
using App::Dialogs::Merge::MergeDialog;
using App::Dialogs::Merge::MergePlace;
using App::SetupsScript::BathType;

namespace {

// "PADDLE:1" for a weapon card, "bath BATH_TYPE_3:2" for a bath.
std::string Text(const ICardInfo& card) {
    if (card.IsBathCard())
        return "bath " + engine::EnumName(static_cast<BathType>(card.GetCardType())) + ":" +
               std::to_string(card.GetLevel());
    return engine::EnumName(static_cast<WeaponType>(card.GetCardType())) + ":" + std::to_string(card.GetLevel());
}

struct MergeList : ::testing::Test {
    World world;
    engine::GameObject* object = nullptr;
    MergeDialog* dialog = nullptr;
    MergePlace* left = nullptr;
    MergePlace* right = nullptr;

    // Changes the collection in memory only; Open writes it, so baths must be added before that
    // call.
    void Bath(BathType type, int level) {
        auto bath = std::make_shared<App::DAO::BathInCollectionData>();
        bath->VorrelBathType = type;
        bath->Level = level;
        world.data.GetBathCollection()->BathDatas.push_back(bath);
    }
    // Opens the dialog on what is stored, past its tutorial step.
    void Open() {
        world.Store();
        world.data.UpdateBathCollection();
        world.data.SetTutorialStepComplete(App::Tutorial::TutorialStepType::MERGE_IN_DIALOG_HELP);
        object = world.Panel("MergeDialog");
        // Inactive while the slots are wired and all three components injected, so that the dialog
        // finds both slots ready when it is activated.
        object->SetActive(false);
        dialog = object->AddComponent<MergeDialog>();
        left = world.Panel("Left", object)->AddComponent<MergePlace>();
        right = world.Panel("Right", object)->AddComponent<MergePlace>();
        dialog->left = left;
        dialog->right = right;
        world.container.Inject(*dialog);
        world.container.Inject(*left);
        world.container.Inject(*right);
        object->SetActive(true);
        world.engine.Step();
    }
    // Texts make a failed comparison readable but can't tell two equal cards apart; where that
    // matters the tests compare the pointers.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& card : dialog->Shown()) texts.push_back(Text(*card));
        return texts;
    }
    // Puts a card into a slot without a pointer gesture. Needs Open first, as the widget is made
    // under the dialog's object. The list is up to date when this returns, with no step in
    // between.
    void Drop(MergePlace& place, const std::shared_ptr<ICardInfo>& card) {
        auto* widget = world.container.Instantiate<Card>(App::Garage::CARD_TEMPLATE, object);
        widget->Setup(card);
        place.Setup(*widget, card);
    }
};

struct Opening {
    const char* name;
    std::vector<std::pair<WeaponType, int>> weapons;
    std::vector<std::pair<BathType, int>> baths;
    // The tab the dialog must choose by itself, NONE when no two cards are equal.
    FilterType tab;
    std::vector<std::string> shown;
};

// Adds the parameter to the shared fixture, so the table's cases and the single tests open the
// dialog in the same way.
struct MergeListOpening : MergeList, ::testing::WithParamInterface<Opening> {};

TEST_P(MergeListOpening, OpensOnTheFirstTabHoldingAPair) {
    const auto& c = GetParam();
    for (auto [type, level] : c.weapons) world.AddCard(world.Collection(), type, level);
    for (auto [type, level] : c.baths) Bath(type, level);
    Open();
    EXPECT_EQ(dialog->CurrentFilter(), c.tab);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(dialog->GetItemsCount(), static_cast<int>(c.shown.size()));
}

// Choosing the tab and filling it follow different rules. A pair of level 9 paddles still picks
// its tab, but cards of that level are then left out, so the list is empty. Bombs are exempt and
// show at level 9. A bath pair beats a weapon pair, and the single level 9 bath beside it is left
// out of the bath tab.
INSTANTIATE_TEST_SUITE_P(
    Tabs, MergeListOpening,
    ::testing::Values(Opening{"TwoPaddlesOpenTheCloseTab",
                              {{WeaponType::PADDLE, 1}, {WeaponType::BLASTER, 2}, {WeaponType::PADDLE, 1}},
                              {},
                              FilterType::CLOSE_DISTANCE,
                              {"PADDLE:1", "PADDLE:1"}},
                      Opening{"TwoEqualBathsWinOverWeaponPairs",
                              {{WeaponType::PADDLE, 1}, {WeaponType::PADDLE, 1}},
                              {{BathType::BATH_TYPE_3, 2}, {BathType::BATH_TYPE_3, 2}, {BathType::BATH_TYPE_5, 9}},
                              FilterType::BATH,
                              {"bath BATH_TYPE_3:2", "bath BATH_TYPE_3:2"}},
                      Opening{"APairAtTheHighestLevelPicksItsTabWhichHidesIt",
                              {{WeaponType::PADDLE, 9}, {WeaponType::PADDLE, 9}},
                              {},
                              FilterType::CLOSE_DISTANCE,
                              {}},
                      Opening{"ABombPairOpensTheLongTabAtAnyLevel",
                              {{WeaponType::MINA_BOMB, 9}, {WeaponType::MINA_BOMB, 9}},
                              {},
                              FilterType::LONG_DISTANCE,
                              {"MINA_BOMB:9", "MINA_BOMB:9"}},
                      Opening{"NoPairNoTabAndNothingShown",
                              {{WeaponType::PADDLE, 1}, {WeaponType::BLASTER, 1}},
                              {{BathType::BATH_TYPE_3, 2}},
                              FilterType::NONE,
                              {}}),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

TEST_F(MergeList, TheAllTabListsWeaponPairsFirstThenEveryBath) {
    for (auto [type, level] : std::vector<std::pair<WeaponType, int>>{{WeaponType::PADDLE, 1},
                                                                      {WeaponType::PADDLE, 1},
                                                                      {WeaponType::PADDLE, 2},
                                                                      {WeaponType::BLASTER, 1},
                                                                      {WeaponType::BLASTER, 1},
                                                                      {WeaponType::BOW, 3}})
        world.AddCard(world.Collection(), type, level);
    world.AddCard(world.Deck(), WeaponType::BOW, 9); // the highest level stays out
    Bath(BathType::BATH_TYPE_5, 9);
    Bath(BathType::BATH_TYPE_3, 1);
    Open();
    dialog->SetFilter(FilterType::ALL);
    // Pairs come first, the blasters before the paddles although they were added later; then the
    // weapons without a partner, PADDLE:2 and BOW:3; then the baths in the order they were stored.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"BLASTER:1", "BLASTER:1", "PADDLE:1", "PADDLE:1", "PADDLE:2", "BOW:3",
                                                 "bath BATH_TYPE_5:9", "bath BATH_TYPE_3:1"}));
    // The level 9 bath that the all tab lists is dropped here, while the level 1 bath stays
    // without a partner.
    dialog->SetFilter(FilterType::BATH);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bath BATH_TYPE_3:1"}));
}

TEST_F(MergeList, BombsShowUnderTheLongTabAndNeverUnderTheSpecialOne) {
    world.AddCard(world.Collection(), WeaponType::MINA_BOMB, 9);
    world.AddCard(world.Collection(), WeaponType::BOMB_ILLNESS, 2);
    Open();
    // Two different bombs make no pair to open a tab, so the tab is set by hand. Both show, the
    // level 9 one included.
    dialog->SetFilter(FilterType::LONG_DISTANCE);
    EXPECT_EQ(Shown().size(), 2u);
    dialog->SetFilter(FilterType::ONE_ACTION);
    EXPECT_TRUE(Shown().empty());
}

// A partner has the same type and the same level: with a level 2 paddle in the slot, the level 1
// paddle disappears from the list.
TEST_F(MergeList, ASlottedCardLeavesOnlyItsPartnersInTheList) {
    for (int i = 0; i < 3; ++i) world.AddCard(world.Collection(), WeaponType::PADDLE, 2);
    world.AddCard(world.Deck(), WeaponType::PADDLE, 1);
    Open();
    // Taken before the first drop and kept, so the indices still name the same cards while the
    // dialog's own list shrinks.
    const auto cards = dialog->AllCards();
    Drop(*left, cards[0]);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"PADDLE:2", "PADDLE:2"}));
    // All three level 2 paddles read alike, so only the pointer shows that the slotted card is the
    // one that left.
    EXPECT_EQ(dialog->Shown()[0], cards[1]);
    Drop(*right, cards[1]);
    ASSERT_EQ(dialog->Shown().size(), 1u);
    EXPECT_EQ(dialog->Shown()[0], cards[2]);
    // Both slots emptied: the automatic tab again.
    left->ClearMergePlace();
    right->ClearMergePlace();
    // The signal names the all tab, yet with both slots empty the dialog goes back to the tab of
    // the first pair, here the level 2 paddles.
    world.bus.Fire(App::Signals::MergeFilterChangedSignal{nullptr, FilterType::ALL});
    EXPECT_EQ(dialog->CurrentFilter(), FilterType::CLOSE_DISTANCE);
}

} // namespace
