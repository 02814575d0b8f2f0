/*
 * These tests fix how collection cards, deck cards and baths compare with and convert into each
 * other. Equality looks at kind and level, while ordering starts from the ID, so two cards can be
 * equal and still sort apart. Which constructor or overload runs depends on the static type of the
 * argument, and several casts to ICardInfo are there to choose it. That choice decides whether a
 * copy keeps its ID.
 */
#include <gtest/gtest.h>

#include "core/BathData.h"
#include "core/BattleCardInfo.h"
#include "core/CardInfo.h"

using App::Cards::BattleCardInfo;
using App::Cards::CardInfo;
using App::DAO::BathData;
using App::SetupsScript::BathType;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {
CardInfo Card(int id, int level, WeaponType kind, WeaponActionType action = WeaponActionType::NONE) {
    CardInfo card;
    card.ID = id;
    card.Level = level;
    card.WeaponType = kind;
    card.type = action;
    return card;
}
} // namespace

TEST(CardModel, SameKindAndLevelAreEqualWhateverTheIdOrSide) {
    CardInfo collection = Card(3, 2, WeaponType::PADDLE);
    BattleCardInfo deck(collection);
    deck.ID = 9;
    EXPECT_TRUE(collection.Equals(deck));
    // The cast selects the comparison through the interface; the next line makes the same check
    // with the concrete type.
    EXPECT_TRUE(deck.Equals(static_cast<const ICardInfo&>(collection)));
    EXPECT_TRUE(deck.Equals(collection));

    BathData bath;
    bath.VorrelBathType = BathType::BATH_TYPE_2; // the number 2, as PADDLE
    bath.Level = 2;
    // A card and a bath match because just the kind's number and the level are compared, here 2
    // and 2.
    EXPECT_TRUE(collection.Equals(bath));
    EXPECT_TRUE(bath.Equals(static_cast<const ICardInfo&>(collection)));
    EXPECT_TRUE(bath.IsBathCard());
    EXPECT_FALSE(collection.IsBathCard());

    deck.Level = 3;
    EXPECT_FALSE(collection.Equals(deck));
}

TEST(CardModel, TheBattleFlagIsFixedPerTable) {
    CardInfo collection;
    // The setter has no effect on either class: a collection card stays false and a deck card
    // stays true.
    collection.SetIsInUseForBattle(true);
    EXPECT_FALSE(collection.IsInUseForBattle());
    BattleCardInfo deck;
    deck.SetIsInUseForBattle(false);
    EXPECT_TRUE(deck.IsInUseForBattle());
}

TEST(CardModel, CopiesKeepTheIdentityAndTakeTheActionTypeFromTheCatalogue) {
    // The stored action type disagrees with the catalogue on purpose, so the checks show which of
    // the two a copy takes.
    CardInfo stale = Card(7, 4, WeaponType::MINA_BOMB, WeaponActionType::ATTACK_CLOSE_DISTANCE);
    BattleCardInfo deck(stale);
    EXPECT_EQ(deck.ID, 7);
    EXPECT_EQ(deck.Level, 4);
    EXPECT_EQ(deck.WeaponType, WeaponType::MINA_BOMB);
    EXPECT_EQ(deck.type, WeaponActionType::ONE_ACTION_BOMB);

    // Seen through the interface, the deck card passes its ID on; passed as a BattleCardInfo
    // further down, it does not.
    CardInfo sameCard(static_cast<const ICardInfo&>(deck));
    EXPECT_EQ(sameCard.ID, 7);
    CardInfo copy(stale);
    EXPECT_EQ(copy.ID, 7);
    EXPECT_EQ(copy.type, WeaponActionType::ONE_ACTION_BOMB);

    // From a deck card as such: a new card, which the store numbers when written.
    deck.type = WeaponActionType::DEFENCE;
    CardInfo fresh(deck);
    EXPECT_EQ(fresh.ID, 0);
    EXPECT_EQ(fresh.Level, 4);
    // This conversion keeps the source's DEFENCE and does not look the action type up again.
    EXPECT_EQ(fresh.type, WeaponActionType::DEFENCE);

    EXPECT_EQ(fresh.ToString(), "MINA_BOMB");
    EXPECT_EQ(deck.ToString(), "MINA_BOMB");
    EXPECT_EQ(deck.GetCardType(), 23);
}

TEST(CardModel, NaturalOrder) {
    CardInfo a = Card(3, 9, WeaponType::RIFLE);
    CardInfo b = Card(5, 1, WeaponType::BRUSH);
    EXPECT_EQ(a.CompareTo(&a), 0);
    EXPECT_EQ(a.CompareTo(nullptr), 1);
    // The ID outranks the level: 3 comes before 5 although the levels are 9 and 1.
    EXPECT_EQ(a.CompareTo(&b), -1);
    EXPECT_EQ(b.CompareTo(&a), 1);
    CardInfo c = Card(3, 9, WeaponType::RIFLE, WeaponActionType::ATTACK_LONG_DISTANCE);
    EXPECT_EQ(a.CompareTo(&c), -1); // the action type decides last

    BattleCardInfo d(a), e(b);
    EXPECT_EQ(d.CompareTo(&d), 0);
    EXPECT_EQ(d.CompareTo(nullptr), 1);
    EXPECT_EQ(d.CompareTo(&e), -1);
    // The copy took its action type from the catalogue while a still has NONE, so a result of 0
    // shows that the action type is left out between the two classes.
    EXPECT_EQ(d.CompareTo(&a), 0); // a collection card with the same ID, level and kind
    BattleCardInfo twin(a);
    twin.type = WeaponActionType::NONE;
    // Between two deck cards the action type does count, and NONE sorts below the rifle's own.
    EXPECT_EQ(d.CompareTo(&twin), 1);
}
