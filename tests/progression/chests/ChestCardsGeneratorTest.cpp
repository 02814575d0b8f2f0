/*
 * Checks how a chest turns its loot table into weapon and bath cards: how many it yields, from
 * which group and level, what it signals and stores, and when a card counts as a duplicate. The
 * fixture shares one world between the generators it builds and records the bus signals. A test
 * sets the trophy count and the number of chests opened so far, generates, and compares the
 * generator's lists with the signals and the collection. An opened count of 0 matters most, as it
 * makes the chest start with a fixed pair of cards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Signals.h"
#include "core/WeaponData.h"
#include "engine/Random.h"
#include "engine/assets/JsonFields.h"
#include "foundation/GameInfoService.h"
#include "progression/chests/ChestCardsGenerator.h"
#include "tests/progression/ProgressionTestWorld.h"

using namespace App::Chests;
using App::SetupsScript::BathType;
using App::SetupsScript::WeaponType;
using App::Tutorial::TutorialStepType;
using Kinds = std::vector<std::string>;

namespace {

// Loot whose draws are fixed by their weights: group A and level 1 weigh nothing, so every card is
// of group B at level 3, the BOW or the MOP, a BATH_TYPE_5 or a BATH_TYPE_6.
ChestSettings Loot() {
    // Chances are relative weights and need not add up to 100: 5 against 0 gives GROUP_B every
    // draw, and 7 against 0 does the same for level 3. MEGA names GROUP_C, which has no entry
    // under the groups, and GIGA is left out altogether; the refusal test relies on both.
    return engine::ReadValue<ChestSettings>(nlohmann::json::parse(R"({
        "groups": [
            {"_chestWeaponGroupType": "GROUP_A", "weaponsGroup": ["BRUSH"], "bathsGroup": ["BATH_TYPE_1"]},
            {"_chestWeaponGroupType": "GROUP_B", "weaponsGroup": ["BOW", "MOP"],
             "bathsGroup": ["BATH_TYPE_5", "BATH_TYPE_6"]}],
        "chests": {"chests": [
            {"type": "MINI", "_chestGroups": [{"type": "GROUP_A", "chance": 0}, {"type": "GROUP_B", "chance": 5}],
             "_levelMods": [{"level": 1, "chance": 0}, {"level": 3, "chance": 7}]},
            {"type": "MEGA", "_chestGroups": [{"type": "GROUP_C", "chance": 1}],
             "_levelMods": [{"level": 1, "chance": 1}]}]}})"));
}

// The recorded signals pile up over a whole test, so a test with several cases clears the lists
// between them.
class ChestCardsGeneratorTest : public ::testing::Test {
protected:
    ChestCardsGeneratorTest() {
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(7);
        _world.bus.Subscribe<App::Achievements::TakeCardSignal>([this](const App::Achievements::TakeCardSignal& s) {
            // The signal carries a weapon or a bath. A weapon of NONE means that the bath type is
            // the one to record.
            taken.push_back(s.WeaponType != WeaponType::NONE ? engine::EnumName(s.WeaponType)
                                                             : engine::EnumName(s.BathType));
        });
        _world.bus.Subscribe<App::Signals::SetTutorialStepSignal>(
            [this](const App::Signals::SetTutorialStepSignal& s) { steps.push_back(s.StepType); });
        _world.bus.Subscribe<App::Signals::NewCardsSignal>([this] { ++newCardSignals; });
    }

    // Replaces the whole container, so MINI becomes the only kind with a setup entry.
    void SetTrophies(int count) {
        _setup.ChestContainer = {{ChestType::MINI, "Chests/MINI", {"chest_mini", "", count, 10, 15, 600}}};
    }
    // Each call starts with a new generator over the same world: what earlier ones stored stays in
    // the collection. Call SetTrophies first when a card set is to be generated.
    ChestCardsGenerator Generator(ChestType type = ChestType::MINI) {
        return ChestCardsGenerator(type, _setup, _world.bus, _gameInfo, _world.data, _world.analytics);
    }
    // Weapons come first and baths after them, so with mixed cards this is not the order of
    // production.
    static Kinds KindsOf(const ChestCardsGenerator& generator) {
        Kinds kinds;
        for (const auto& card : generator.CetGeneratedWeaponsCards()) kinds.push_back(card->ToString());
        for (const auto& bath : generator.GetGeneratedBathCards()) kinds.push_back(bath->ToString());
        return kinds;
    }
    // Counts the two collections only. Cards in the deck and the bath in use are not included.
    size_t Owned() {
        return _world.data.GetCardCollectionData()->Collection.size() +
               _world.data.GetBathCollection()->BathDatas.size();
    }
    int64_t Opened() { return _world.data.GetLong(ChestCardsGenerator::OpenedChestCount); }
    // Puts the card straight into the collection, without the signals or the duplicate check of a
    // generated one.
    void AddToCollection(WeaponType type, int level) {
        auto card = std::make_shared<App::Cards::CardInfo>();
        card->WeaponType = type;
        card->Level = level;
        _world.data.GetCardCollectionData()->Collection.push_back(card);
    }

    ProgressionTest::World _world;
    CodeBase::Infrastructure::GameInfoService _gameInfo;
    ChestSetup _setup;
    Kinds taken;
    std::vector<TutorialStepType> steps;
    int newCardSignals = 0;
};

// The pair counts towards the trophies: 1 yields only the PADDLE, 2 the whole pair, and 4 the pair
// plus two cards drawn from the loot.
TEST_F(ChestCardsGeneratorTest, TheFirstChestStartsWithThePairOnceAndStillYieldsItsTrophyCount) {
    struct Case {
        int trophies;
        Kinds firstKinds;
    };
    for (const Case& c : {Case{1, {"PADDLE"}}, Case{2, {"PADDLE", "BOBBER"}}, Case{4, {"PADDLE", "BOBBER"}}}) {
        SCOPED_TRACE(c.trophies);
        // Generating raises the count to 1, so it is put back to make each case a first chest
        // again.
        _world.data.SetLong(ChestCardsGenerator::OpenedChestCount, 0);
        _world.data.SetExtensionUnlock(App::Tutorial::Extension::MERGE, false); // the step's own key
        taken.clear();
        steps.clear();
        SetTrophies(c.trophies);
        // The collection keeps growing from case to case, so only the difference is compared.
        const size_t ownedBefore = Owned();
        auto generator = Generator();
        generator.GenerateCardSet(Loot());

        const Kinds kinds = KindsOf(generator);
        // Has to stop the test on a mismatch, because the next line steps an iterator forward by
        // the number of expected first cards.
        ASSERT_EQ(kinds.size(), static_cast<size_t>(c.trophies));
        EXPECT_EQ(Kinds(kinds.begin(), kinds.begin() + c.firstKinds.size()), c.firstKinds);
        // Weapons after the pair are drawn and so have level 3, while the pair has level 1. There
        // may be fewer of them than trophies, since a drawn card can be a bath.
        for (size_t i = c.firstKinds.size(); i < generator.CetGeneratedWeaponsCards().size(); ++i)
            EXPECT_EQ(generator.CetGeneratedWeaponsCards()[i]->Level, 3);
        EXPECT_EQ(generator.CetGeneratedWeaponsCards()[0]->Level, 1);
        EXPECT_EQ(taken.size(), static_cast<size_t>(c.trophies));
        EXPECT_EQ(Owned(), ownedBefore + c.trophies);
        EXPECT_EQ(Opened(), 1);
        // The PADDLE of the pair duplicates itself once it is owned. The check unlocks the merge
        // feature, whose key is the MERGE step's, so no later card of the chest is checked.
        EXPECT_EQ(steps, std::vector<TutorialStepType>{TutorialStepType::MERGE});
    }
}

TEST_F(ChestCardsGeneratorTest, ARegularChestYieldsItsTrophyCountFromTheWeightedGroupAndLevel) {
    // With chests already opened the fixed pair is left out and all cards are drawn. The count
    // then goes from 3 to 4.
    _world.data.SetLong(ChestCardsGenerator::OpenedChestCount, 3);
    // Forty draws make it nearly certain that both lists fill: with one bath in five, the chance
    // of none is 0.8 to the power of 40, about 0.0001.
    SetTrophies(40);
    auto generator = Generator();
    generator.GenerateCardSet(Loot());

    const auto& weapons = generator.CetGeneratedWeaponsCards();
    const auto& baths = generator.GetGeneratedBathCards();
    EXPECT_EQ(weapons.size() + baths.size(), 40u);
    EXPECT_FALSE(weapons.empty());
    EXPECT_FALSE(baths.empty()); // one card in five is a bath
    for (const auto& card : weapons) {
        EXPECT_TRUE(card->WeaponType == WeaponType::BOW || card->WeaponType == WeaponType::MOP);
        EXPECT_EQ(card->Level, 3);
        // The action type is not drawn; it has to match the one attached to the weapon's kind.
        EXPECT_EQ(card->type,
                  Library::Utils::ReflectionUtils::GetAttribute<App::SetupsScript::WeaponData>(card->WeaponType)
                      ->ActionType());
    }
    for (const auto& bath : baths) {
        EXPECT_TRUE(bath->VorrelBathType == BathType::BATH_TYPE_5 || bath->VorrelBathType == BathType::BATH_TYPE_6);
        EXPECT_EQ(bath->Level, 3);
    }
    // The lists keep the order of production, which is the order of the signals.
    Kinds produced;
    // rfind with position 0 tests for a prefix. Bath names are dropped because baths are kept in a
    // list of their own, so only the order of the weapons can be compared.
    for (const auto& name : taken)
        if (name.rfind("BATH", 0) != 0) produced.push_back(name);
    Kinds weaponKinds;
    for (const auto& card : weapons) weaponKinds.push_back(card->ToString());
    EXPECT_EQ(produced, weaponKinds);
    EXPECT_EQ(Opened(), 4);
    EXPECT_EQ(_gameInfo.GetNewCardsInfo().size(), weapons.size());
    EXPECT_EQ(_gameInfo.GetNewBathsCardInfo().size(), baths.size());
    // Stored: every generated card got a key from the collection.
    for (const auto& card : weapons) EXPECT_GT(card->ID, 0);
}

// Zero trophies hold back even the first chest's pair. The chest is still counted as opened, and
// both new-card signals go out with nothing to report.
TEST_F(ChestCardsGeneratorTest, AChestOfNoCardsStillCountsAndHandsOverEmptyLists) {
    _world.data.SetLong(ChestCardsGenerator::OpenedChestCount, 0);
    SetTrophies(0);
    const size_t ownedBefore = Owned();
    auto generator = Generator();
    generator.GenerateCardSet(Loot());
    EXPECT_TRUE(KindsOf(generator).empty());
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(newCardSignals, 2);
    EXPECT_EQ(Owned(), ownedBefore);
    EXPECT_EQ(Opened(), 1);
}

TEST_F(ChestCardsGeneratorTest, AKindWithoutUsableSettingsIsRefusedBeforeAnythingChanges) {
    _setup.ChestContainer = {{ChestType::MEGA, "", {"chest_mega", "", 3, 10, 15, 600}}};
    const size_t ownedBefore = Owned();
    // GIGA fails for want of any entry. MEGA has a setup entry and loot rows, but its only group
    // leads nowhere. Both must be refused before a card is stored, signalled or counted.
    for (ChestType kind : {ChestType::GIGA /* no rows */, ChestType::MEGA /* its group C has no loot */}) {
        auto generator = Generator(kind);
        EXPECT_THROW(generator.GenerateCardSet(Loot()), std::logic_error) << engine::EnumName(kind);
    }
    EXPECT_EQ(Owned(), ownedBefore);
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(Opened(), 0);
}

TEST_F(ChestCardsGeneratorTest, ADuplicateIsAKindAndLevelTheCollectionTheDeckOrTheBathInUseHolds) {
    using App::DAO::BathInCollectionData;
    // Each place holds a card of its own: RIFLE 2 is in the deck only, MOP 4 in the collection
    // only, and BATH_TYPE_3 at level 2 is the bath in use. A case thus shows which place was
    // searched.
    auto deckCard = std::make_shared<App::Cards::BattleCardInfo>();
    deckCard->WeaponType = WeaponType::RIFLE;
    deckCard->Level = 2;
    _world.data.GetBattleCardInfoData()->CardInfos.push_back(deckCard);
    AddToCollection(WeaponType::MOP, 4);
    auto inUse = _world.data.GetBathData();
    inUse->VorrelBathType = BathType::BATH_TYPE_3;
    inUse->Level = 2;

    auto weapon = [](WeaponType type, int level) {
        App::Cards::CardInfo card;
        card.WeaponType = type;
        card.Level = level;
        return std::make_shared<App::Cards::CardInfo>(card);
    };
    auto bath = [](BathType type, int level) {
        auto b = std::make_shared<BathInCollectionData>();
        b->VorrelBathType = type;
        b->Level = level;
        return b;
    };
    struct Case {
        std::shared_ptr<BathInCollectionData> b;
        std::shared_ptr<App::Cards::CardInfo> c;
        bool duplicate;
    };
    // In the fifth row MOP 4 alone would be a duplicate, but a bath is passed too and its level 1
    // differs from the 2 in use, so the answer is no.
    const Case cases[] = {
        {nullptr, weapon(WeaponType::RIFLE, 2), true},                       // in the deck only
        {nullptr, weapon(WeaponType::MOP, 4), true},                         // in the collection
        {nullptr, weapon(WeaponType::MOP, 3), false},                        // another level
        {bath(BathType::BATH_TYPE_3, 2), nullptr, true},                     // the bath in use
        {bath(BathType::BATH_TYPE_3, 1), weapon(WeaponType::MOP, 4), false}, // a bath is checked as a bath
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        steps.clear();
        _world.analytics.events.clear();
        // A check leaves the merge feature unlocked, so it is locked again to start each case from
        // the same state.
        _world.data.SetExtensionUnlock(App::Tutorial::Extension::MERGE, false);
        Generator().CheckForADublicate(c.b.get(), c.c.get());
        // The unlock follows any check, even one without a card. Only the tutorial step and the
        // analytics event tell a duplicate from the rest.
        EXPECT_TRUE(_world.data.GetExtensionUnlock(App::Tutorial::Extension::MERGE));
        EXPECT_EQ(steps.size(), c.duplicate ? 1u : 0u);
        EXPECT_EQ(_world.analytics.events, c.duplicate ? Kinds{"tutor_merge_start"} : Kinds{});
    }
}

TEST_F(ChestCardsGeneratorTest, OnceTheMergeStepIsDoneNoCardIsCheckedForADuplicate) {
    _world.data.SetTutorialStepComplete(TutorialStepType::MERGE);
    _world.data.SetLong(ChestCardsGenerator::OpenedChestCount, 0);
    SetTrophies(12);
    // BOW 3 and MOP 3 are the only weapons the loot can draw, so each weapon drawn after the pair
    // matches an owned one, and still no step or event may follow.
    AddToCollection(WeaponType::BOW, 3);
    AddToCollection(WeaponType::MOP, 3);
    Generator().GenerateCardSet(Loot());
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(_world.analytics.events.empty());
}

// Nine weapons and one bath, with neither loot nor trophies involved. No card is signalled one by
// one, but the two new-card signals still go out.
TEST_F(ChestCardsGeneratorTest, TheStarterPackIsFixedSilentAndLeavesTheOpenedCount) {
    const size_t ownedBefore = Owned();
    auto generator = Generator();
    generator.GenerateStarterCardsPack();
    EXPECT_EQ(KindsOf(generator), (Kinds{"PADDLE", "BOBBER", "BOTTLE_GUN", "BOW", "BOMB_ILLNESS", "FLOAT_BELT",
                                         "SNAKE_TUBE", "BLASTER", "BOTTLE_MACHINE_GUN", "BATH_TYPE_9"}));
    for (const auto& card : generator.CetGeneratedWeaponsCards()) EXPECT_EQ(card->Level, 1);
    // Index 4 is BOMB_ILLNESS, which shows that fixed cards get their action type too.
    EXPECT_EQ(generator.CetGeneratedWeaponsCards()[4]->type, App::SetupsScript::WeaponActionType::ONE_ACTION_BOMB);
    EXPECT_EQ(Owned(), ownedBefore + 10);
    EXPECT_TRUE(taken.empty());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(Opened(), 0);
    EXPECT_EQ(newCardSignals, 2);
}

} // namespace
