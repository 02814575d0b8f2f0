/*
 * Checks how cards are ordered and filtered for the deck tabs, and how the tabs react to new
 * cards. Cards are built from short texts, grouped in place by GroupPairsFirst and turned back
 * into texts through their IDs. GroupForTab is checked on a stored list, where a family tab gives
 * a separate selection and ALL gives the stored list itself. The tab tests build
 * FilterButtonHandler widgets in a GarageTest world, change its new-card data and look at the mark
 * after the signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GarageWorld.h"
#include "core/BathInCollectionData.h"
#include "core/Signals.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "garage/deck/CardGrouping.h"
#include "garage/deck/FilterButtonHandler.h"

using App::Cards::CardInfo;
using App::Dialogs::Merge::FilterType;
using App::SetupsScript::WeaponType;

namespace {

// Cards as "type:level" with a letter to tell equal cards apart, for example "3:2a".
App::DAO::RecordList<CardInfo> Cards(const std::vector<std::string>& kindLevels, std::vector<std::string>& names) {
    App::DAO::RecordList<CardInfo> list;
    for (const auto& kindLevel : kindLevels) {
        auto card = std::make_shared<CardInfo>();
        card->WeaponType = static_cast<WeaponType>(std::stoi(kindLevel.substr(0, kindLevel.find(':'))));
        // std::stoi stops at the first character that is not a digit, so "3:2a" gives level 2 and
        // the letter lives on in the name alone.
        card->Level = std::stoi(kindLevel.substr(kindLevel.find(':') + 1));
        // Taken before the name is added, so ID - 1 is the index of this card's text in names.
        card->ID = static_cast<int>(names.size()) + 1;
        names.push_back(kindLevel);
        list.push_back(card);
    }
    return list;
}

// Equal cards differ by ID alone, so mapping the IDs back to texts is what shows which of two
// equal cards came first.
std::vector<std::string> Grouped(const std::vector<std::string>& kindLevels) {
    std::vector<std::string> names;
    auto list = Cards(kindLevels, names);
    App::Cards::GroupPairsFirst(list);
    std::vector<std::string> out;
    for (const auto& card : list) out.push_back(names[static_cast<size_t>(card->ID - 1)]);
    return out;
}

TEST(PairsFirstGrouping, PartneredCardsFirstThenSingles) {
    struct Case {
        std::vector<std::string> in, out;
    };
    // Among pairs the level decides before the kind, so 5:1 comes ahead of 3:2. Singles go by kind
    // first and then from the highest level down, as in 6:3, 6:2, 6:1.
    const Case cases[] = {
        {{}, {}},
        {{"3:1"}, {"3:1"}},
        {{"3:2a", "3:2b", "5:1a", "5:1b"}, {"5:1a", "5:1b", "3:2a", "3:2b"}},
        {{"2:4", "2:1a", "2:1b"}, {"2:1a", "2:1b", "2:4"}},
        {{"6:1", "6:2", "6:3"}, {"6:3", "6:2", "6:1"}},
        // Singles by kind ascending, a lone card among them by its kind; pairs lowest level first.
        {{"9:1", "4:3", "4:3", "4:1", "4:1", "1:2", "4:5"}, {"4:1", "4:1", "4:3", "4:3", "1:2", "4:5", "9:1"}},
    };
    for (const auto& c : cases) {
        auto out = Grouped(c.in);
        // Equal cards keep their order: compare the kind:level texts without the letters too.
        EXPECT_EQ(out, c.out) << ::testing::PrintToString(c.in);
    }
}

// Three equal cards stay together ahead of 1:1. If the third counted as a single, the order by
// kind would put it behind 1:1, at index 3.
TEST(PairsFirstGrouping, KeepsEveryRecordAndTheOrderOfEqualOnes) {
    std::vector<std::string> names;
    auto list = Cards({"3:2", "3:2", "3:2", "1:1"}, names);
    // Held before the grouping, which reorders this same list. The checks below compare the
    // records' identity, not their values.
    const auto first = list[0], second = list[1], third = list[2];
    App::Cards::GroupPairsFirst(list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(list[1], second);
    EXPECT_EQ(list[2], third);
}

TEST(TabGrouping, BombsShowUnderLongDistanceNotSpecial) {
    std::vector<std::string> names;
    auto stored =
        Cards({"23:1", "3:1", "17:1", "21:2", "1:1"}, names); // MINA_BOMB, BLASTER, LIFEBUOY, BOMB_ILLNESS, BRUSH
    auto types = [](const App::DAO::RecordList<CardInfo>& list) {
        std::vector<int> out;
        for (const auto& card : list) out.push_back(card->GetCardType());
        return out;
    };
    EXPECT_EQ(types(App::Cards::GroupForTab(stored, FilterType::LONG_DISTANCE)), (std::vector<int>{3, 21, 23}));
    EXPECT_EQ(types(App::Cards::GroupForTab(stored, FilterType::ONE_ACTION)), (std::vector<int>{17}));
    EXPECT_EQ(types(App::Cards::GroupForTab(stored, FilterType::CLOSE_DISTANCE)), (std::vector<int>{1}));
    EXPECT_EQ(stored.size(), 5u);
    // Here the grouping shows in the stored list: 23, 3, 17, 21, 1 becomes 1, 3, 17, 21, 23, all
    // of them singles in order of kind.
    auto all = App::Cards::GroupForTab(stored, FilterType::ALL);
    EXPECT_TRUE(all.IsSameList(stored)) << "ALL groups the stored list itself";
    EXPECT_EQ(types(stored), (std::vector<int>{1, 3, 17, 21, 23}));
}

struct FilterTabs : ::testing::Test {
    GarageTest::World world;

    App::Dialogs::Merge::FilterButtonHandler& Tab(FilterType filter) {
        auto* object = world.Panel(std::string("Tab") + engine::EnumName(filter));
        auto* tab = object->AddComponent<App::Dialogs::Merge::FilterButtonHandler>();
        tab->filterButton = object->AddComponent<engine::Button>();
        tab->icon = object->AddComponent<engine::Image>();
        tab->newCardsIcon = world.Panel("Mark", object)->AddComponent<engine::Image>();
        // Starts hidden, so a mark seen later comes from the handler.
        tab->newCardsIcon->Owner().SetActive(false);
        tab->_filterType = filter;
        world.container.Inject(*tab);
        return *tab;
    }
    static bool Marked(const App::Dialogs::Merge::FilterButtonHandler& tab) {
        return tab.newCardsIcon->Owner().ActiveSelf();
    }
};

TEST_F(FilterTabs, TheMarkFollowsTheNewCardsOfTheTabsFamily) {
    auto& special = Tab(FilterType::ONE_ACTION);
    auto& all = Tab(FilterType::ALL);
    auto& bath = Tab(FilterType::BATH);
    world.engine.Step();
    auto bomb = std::make_shared<CardInfo>();
    bomb->WeaponType = WeaponType::MINA_BOMB;
    // No engine step runs between this call and the checks, so the mark has to change within the
    // call. A bomb marks ONE_ACTION here, while GroupForTab lists it under LONG_DISTANCE: the mark
    // goes by the weapon's family.
    world.info.SetNewCardsInfo(world.bus, {bomb});
    EXPECT_TRUE(Marked(special)) << "new bombs mark the special tab";
    EXPECT_FALSE(Marked(all)) << "no weapon is of the family ALL";
    world.info.ClearAllFilteredCards();
    // Fired by hand after the clearing; the tab then finds no card of its family left and drops
    // the mark.
    world.bus.Fire<App::Signals::NewCardsSignal>();
    EXPECT_FALSE(Marked(special));

    world.info.SetNewBathsCardInfo(world.bus, {std::make_shared<App::DAO::BathInCollectionData>()});
    EXPECT_TRUE(Marked(bath));
    world.info.ClearBaths();
    world.bus.Fire<App::Signals::NewCardsSignal>();
    EXPECT_TRUE(Marked(bath)) << "an update that finds no bath leaves the bath mark";
}

TEST_F(FilterTabs, AClickRunsTheActionThenSelectsTheTab) {
    auto& tab = Tab(FilterType::DEFENCE);
    tab.active = "on";
    tab.nonActive = "off";
    tab.ChangeSprite(false);
    std::string seen;
    // Records the sprite as the listener finds it: "off" proves that the listener ran before the
    // tab switched to its active sprite.
    tab.AddListener([&] { seen = tab.icon->Sprite(); });
    tab.filterButton->OnClick().Invoke();
    EXPECT_EQ(seen, "off");
    EXPECT_EQ(tab.icon->Sprite(), "on");
}

} // namespace
