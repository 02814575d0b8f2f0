/*
 * Tests moves between the deck and the collection on DeckUtils itself, without starting the game;
 * World supplies the store and the two lists. A test fills the lists, moves cards and compares the
 * lists in memory. ExpectStoredTablesApart then reads them back, so a move that changed only the
 * memory is caught too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "GarageWorld.h"
#include "garage/deck/CardGrouping.h"
#include "garage/deck/DeckUtils.h"

using namespace GarageTest;

namespace {

struct Deck : ::testing::Test {
    World world;
    // Built from world.data, so it has to be declared after `world`.
    DeckUtils deck{world.data};

    void Fill(int inDeck, int inCollection) {
        for (int i = 0; i < inDeck; ++i) world.AddCard(world.Deck(), WeaponType::BRUSH, 1 + i % 3);
        for (int i = 0; i < inCollection; ++i) world.AddCard(world.Collection(), WeaponType::BLASTER, 1 + i % 4);
        world.Store();
    }
    // The stored tables as a restart reads them.
    void ExpectStoredTablesApart(size_t cards) {
        world.data.GetData();
        std::set<int> ids;
        // A key repeated within the collection collapses in the set and shows up as a total below
        // `cards`.
        for (int id : World::Ids(world.Collection())) ids.insert(id);
        for (int id : World::Ids(world.Deck())) EXPECT_TRUE(ids.insert(id).second) << "ID " << id << " in both tables";
        EXPECT_EQ(ids.size(), cards);
        // AddCard gives key 0 to a card not yet written, so none may be left once the tables are
        // stored.
        EXPECT_EQ(ids.count(0), 0u);
    }
};

TEST_F(Deck, MovesFindTheCardByIdNotAnEqualOne) {
    auto first = world.AddCard(world.Collection(), WeaponType::BRUSH, 2);
    auto second = world.AddCard(world.Collection(), WeaponType::BRUSH, 2);
    world.Store();
    // A separate record, so no pointer leads back to `second`. Both cards are level-2 brushes,
    // which leaves the key as the only thing that tells them apart.
    BattleCardInfo shown(static_cast<const ICardInfo&>(*second));
    ASSERT_TRUE(deck.MoveToDeck(shown));
    EXPECT_EQ(World::Ids(world.Collection()), std::vector<int>{first->ID});
    EXPECT_EQ(World::Ids(world.Deck()), std::vector<int>{second->ID});
    ASSERT_TRUE(deck.MoveToCollection(shown));
    EXPECT_EQ(World::Ids(world.Deck()), std::vector<int>{});
    EXPECT_EQ(World::Ids(world.Collection()), (std::vector<int>{first->ID, second->ID}));
    ExpectStoredTablesApart(2);
}

TEST_F(Deck, AMoveOfAMissingCardChangesNothing) {
    Fill(1, 1);
    BattleCardInfo stranger;
    stranger.ID = 999;
    EXPECT_FALSE(deck.MoveToDeck(stranger));
    EXPECT_FALSE(deck.MoveToCollection(stranger));
    EXPECT_EQ(world.Deck().size(), 1u);
    EXPECT_EQ(world.Collection().size(), 1u);
}

TEST_F(Deck, ACardWithoutAKeyIsFoundByKindAndLevelToo) {
    // The tutorial's deck lives in memory without keys until written.
    auto brush = world.AddCard(world.Deck(), WeaponType::BRUSH, 1);
    auto paddle = world.AddCard(world.Deck(), WeaponType::PADDLE, 3);
    // Store() has not run, so both cards have key 0. A search by key alone would stop at the
    // brush, the first in the list.
    BattleCardInfo shown(static_cast<const ICardInfo&>(*paddle));
    ASSERT_TRUE(deck.MoveToCollection(shown));
    ASSERT_EQ(world.Deck().size(), 1u);
    EXPECT_EQ(world.Deck()[0], brush);
    EXPECT_EQ(world.Collection()[0]->WeaponType, WeaponType::PADDLE);
    // The test never stores the lists itself, so two distinct keys here mean that the move wrote
    // them.
    ExpectStoredTablesApart(2);
}

TEST_F(Deck, NoMoveFillsTheDeckBeyondItsLimit) {
    Fill(DeckUtils::CardLimit, 1);
    BattleCardInfo shown(static_cast<const ICardInfo&>(*world.Collection()[0]));
    EXPECT_TRUE(deck.IsFull());
    EXPECT_FALSE(deck.MoveToDeck(shown));
    EXPECT_EQ(deck.GetDeckSize(), DeckUtils::CardLimit);
    EXPECT_EQ(world.Collection().size(), 1u);
}

TEST_F(Deck, AutoBuildTakesTheFirstFiftyOfTheCollection) {
    struct Case {
        int inDeck, inCollection, deckAfter, collectionAfter;
    };
    // 10 + 30 fits whole. With 30 + 30 only 20 cards find room and 10 stay behind. A full deck
    // leaves the single card where it was.
    for (const Case c : {Case{10, 30, 40, 0}, Case{30, 30, 50, 10}, Case{0, 0, 0, 0}, Case{50, 1, 50, 1}}) {
        world.Deck().clear();
        world.Collection().clear();
        // The cases share one World, so the emptied lists are written too, or the last case's
        // cards would remain in the store.
        world.Store();
        Fill(c.inDeck, c.inCollection);
        deck.AutoBuild();
        EXPECT_EQ(world.Deck().size(), size_t(c.deckAfter)) << c.inDeck << "+" << c.inCollection;
        EXPECT_EQ(world.Collection().size(), size_t(c.collectionAfter)) << c.inDeck << "+" << c.inCollection;
        ExpectStoredTablesApart(size_t(c.inDeck + c.inCollection));
    }
}

TEST_F(Deck, AutoBuildFollowsTheGroupedCollectionOrder) {
    Fill(0, 60);
    App::Cards::GroupPairsFirst(world.Collection());
    // Taken before AutoBuild, which changes the list: the first 50 keys are expected in the deck
    // and the last 10 in the collection, both in this order.
    std::vector<int> grouped = World::Ids(world.Collection());
    deck.AutoBuild();
    EXPECT_EQ(World::Ids(world.Deck()), std::vector<int>(grouped.begin(), grouped.begin() + 50));
    EXPECT_EQ(World::Ids(world.Collection()), std::vector<int>(grouped.begin() + 50, grouped.end()));
}

} // namespace
