/*
 * Drives both hands inside a whole battle world. The player's cards move from the draw pile to the
 * hand, are played into the fold pile, and return to the draw pile when it runs out; the tests
 * check this cycle by counting cards in each place. Other tests cover the mana a newly dealt card
 * starts with, the enemy's fixed tutorial deck and face-up slots, and the clean-up of tweens. The
 * world must be started before the hands are read, and anything that shapes the deal is set before
 * that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "CardBarWorld.h"
#include "battle/cards/EnemyCard.h"
#include "battle/cards/WeaponStater.h"
#include "core/Signals.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RichText.h"

using namespace App::Battle;
using App::SetupsScript::WeaponType;

namespace {

// All eight kinds differ, so a kind identifies one card and a repeated kind in a deal means a card
// was dealt twice.
const std::vector<WeaponType> EIGHT = {
    WeaponType::BRUSH, WeaponType::PADDLE, WeaponType::BLASTER, WeaponType::WATER_FOUNTAIN,
    WeaponType::RIFLE, WeaponType::BOW,    WeaponType::MOP,     WeaponType::TUBE};

// Plays the hand's first unplayed card as the drag does: hidden, used, its record folded.
void PlayFirst(CardBarTest::World& world) {
    // GetCards also returns cards already played, whose widgets stay in the hand, so used ones are
    // skipped. The signal is what hands the card's record to the fold pile; without it a later
    // refill could not deal the card again.
    for (auto* card : world.Hand().GetCards()) {
        if (card->CardStateHandlerProperty()->IsUsed()) continue;
        card->Owner().SetActive(false);
        card->CardStateHandlerProperty()->SetCardUsed(true);
        world.battle.bus.Fire(App::Signals::FoldCardSignal{card->GetCardInfo()});
        return;
    }
}

std::string Label(engine::RichText* label) { return label ? label->GetText() : "(none)"; }

TEST(CardHandsTest, TheFirstDealIsTheStoredOrderUntilTheBattleTutorialIsDoneAndRandomAfter) {
    {
        CardBarTest::World world(EIGHT, false);
        world.battle.Start();
        EXPECT_EQ(world.UnplayedKinds(), (std::vector<WeaponType>(EIGHT.begin(), EIGHT.begin() + 4)));
    }
    bool reordered = false;
    // A shuffle may by chance give the stored order, so three seeds are tried and one different
    // order is enough. The other checks must hold for each seed.
    for (uint32_t seed : {1u, 2u, 3u}) {
        CardBarTest::World world(EIGHT, true, seed);
        world.battle.Start();
        const auto dealt = world.UnplayedKinds();
        ASSERT_EQ(dealt.size(), 4u);
        EXPECT_EQ(std::set<WeaponType>(dealt.begin(), dealt.end()).size(), 4u) << "no card is dealt twice";
        EXPECT_EQ(world.Hand().DrawPile().size(), 4u);
        reordered = reordered || dealt != std::vector<WeaponType>(EIGHT.begin(), EIGHT.begin() + 4);
    }
    EXPECT_TRUE(reordered);
}

TEST(CardHandsTest, RefillsDealWhatWasPlayedAndTheFoldPileComesBackWhenTheDrawPileRunsOut) {
    // Six cards: four are dealt at the start and two stay in the draw pile, which is the "2" on
    // the counter.
    CardBarTest::World world({EIGHT.begin(), EIGHT.begin() + 6});
    world.battle.Start();
    auto& hand = world.Hand();
    EXPECT_EQ(Label(hand.currentDeckCardCounter), "2");
    EXPECT_EQ(Label(hand.maxCardCount), "/50");

    PlayFirst(world);
    PlayFirst(world);
    // Two cards were played and two are left to draw, so this refill fills the hand and empties
    // the draw pile without touching the fold pile.
    hand.AddNextCard();
    EXPECT_EQ(hand.UnplayedCount(), 4);
    EXPECT_EQ(hand.DrawPile().size(), 0u);
    EXPECT_EQ(Label(hand.currentDeckCardCounter), "0");
    EXPECT_EQ(Label(hand.maxCardCount), "/6");

    PlayFirst(world);
    hand.AddNextCard(); // the draw pile is empty: the two first played cards and this one come back
    EXPECT_EQ(hand.UnplayedCount(), 4);
    // Three cards came back and one was dealt, which leaves two.
    EXPECT_EQ(hand.DrawPile().size(), 2u);
    EXPECT_TRUE(hand.FoldPile().empty());

    std::multiset<int> held; // every card of the deck is in the hand unplayed, in the draw pile or folded
    for (auto* card : hand.GetCards())
        if (!card->CardStateHandlerProperty()->IsUsed()) held.insert(card->GetCardInfo()->GetCardType());
    for (const auto& card : hand.DrawPile()) held.insert(card->GetCardType());
    // The multiset would show a lost or extra card, and the set below shows that no kind stands in
    // for another: 4 in the hand + 2 to draw = 6.
    EXPECT_EQ(held.size(), 6u);
    EXPECT_EQ(std::set<int>(held.begin(), held.end()).size(), 6u);
}

TEST(CardHandsTest, ADeckOfExactlyFourShowsZeroAndEveryRefillReshufflesTheFoldPile) {
    CardBarTest::World world({EIGHT.begin(), EIGHT.begin() + 4});
    world.battle.Start();
    auto& hand = world.Hand();
    EXPECT_EQ(Label(hand.currentDeckCardCounter), "0");
    PlayFirst(world);
    // The fold pile holds only the card just played, so that card is dealt straight back, as a new
    // widget: four from the start and one more make five.
    hand.AddNextCard();
    EXPECT_EQ(hand.UnplayedCount(), 4);
    EXPECT_TRUE(hand.DrawPile().empty());
    EXPECT_EQ(hand.GetCards().size(), 5u) << "the played card's widget stays hidden in the hand";
}

TEST(CardHandsTest, ACardDealtLaterGetsTheManaLastHeard) {
    CardBarTest::World world(EIGHT);
    world.battle.Start();
    auto& hand = world.Hand();
    // The enemy's 10 is sent after the player's 0, so a hand that ignored the flag would remember
    // 10 and the dealt card could be paid for.
    world.battle.bus.Fire(App::Signals::ManaChangedSignal{true, 0});
    world.battle.bus.Fire(App::Signals::ManaChangedSignal{false, 10}); // the enemy's mana is not the hand's
    PlayFirst(world);
    hand.AddNextCard();
    // A refill adds its card at the end of the list. The assertion below makes sure this is the
    // new card and not a played one.
    auto* dealt = hand.GetCards().back();
    ASSERT_FALSE(dealt->CardStateHandlerProperty()->IsUsed());
    EXPECT_FALSE(dynamic_cast<WeaponStater*>(dealt->drag)->CanPay()) << "a card dealt at 0 mana cannot be played";

    // A dealt card also keeps following later changes, beyond the value it was given at the start.
    world.battle.bus.Fire(App::Signals::ManaChangedSignal{true, 10});
    EXPECT_TRUE(dynamic_cast<WeaponStater*>(dealt->drag)->CanPay());
}

TEST(CardHandsTest, TheFirstTutorialBattlesEnemyDeckIsTheFixedOne) {
    CardBarTest::World world(EIGHT, false);
    // The step is set before the battle starts, so it is in place when the enemy's deck is used.
    world.battle.data.SetTutorialCurrentStep(App::Tutorial::TutorialStepType::TUTORIAL_BATTLE);
    world.battle.Start();
    auto& enemy = world.EnemyHand();
    // The chosen and discarded cards together make up the deck. Both sides are sorted because
    // which card lands in which pile does not matter here, only kind and level.
    std::vector<std::pair<int, int>> deck;
    for (const auto& card : enemy.GetChoosedCards()) deck.emplace_back(card->GetCardType(), card->GetLevel());
    for (const auto& card : enemy.GetDiscardedCards()) deck.emplace_back(card->GetCardType(), card->GetLevel());
    std::sort(deck.begin(), deck.end());
    std::vector<std::pair<int, int>> fixed;
    for (const auto& card : EnemyCardHandler::TutorialDeck()) fixed.emplace_back(card->GetCardType(), card->GetLevel());
    std::sort(fixed.begin(), fixed.end());
    EXPECT_EQ(deck, fixed);
    EXPECT_EQ(EnemyCardHandler::TutorialDeck().front()->GetCardType(), static_cast<int>(WeaponType::BOTTLE_GUN));
    EXPECT_EQ(enemy.Slots().size(), 4u);
}

TEST(CardHandsTest, TwoEnemyCardsOfOneKindTurnFaceUpOneAfterTheOther) {
    CardBarTest::World world(EIGHT);
    world.battle.Start();
    auto& enemy = world.EnemyHand();
    // Clears what the start of the battle dealt, so the three cards set below are the only ones
    // that can match. The fourth slot stays hidden and must never turn.
    for (auto* slot : enemy.Slots()) slot->Hide();
    auto slots = enemy.Slots();
    slots[0]->Setup(CardBarTest::DeckCard(WeaponType::BRUSH));
    slots[1]->Setup(CardBarTest::DeckCard(WeaponType::BLASTER));
    slots[2]->Setup(CardBarTest::DeckCard(WeaponType::BLASTER));
    enemy.SetCardUsedGraphic(WeaponType::BLASTER);
    EXPECT_EQ((std::vector<bool>{slots[0]->IsFaceUp(), slots[1]->IsFaceUp(), slots[2]->IsFaceUp()}),
              (std::vector<bool>{false, true, false}));
    enemy.SetCardUsedGraphic(WeaponType::BLASTER);
    EXPECT_TRUE(slots[2]->IsFaceUp()) << "the second one turns the next card of that kind";
    enemy.SetCardUsedGraphic(WeaponType::PADDLE); // none this round: nothing
    EXPECT_FALSE(slots[3]->IsFaceUp());
}

TEST(CardHandsTest, DestroyingTheHandEndsOnlyItsOwnTweens) {
    CardBarTest::World world(EIGHT);
    world.battle.Start();
    auto* other = engine::GameObject::Create("Curtain");
    bool curtainDone = false;
    // The call is tied to the curtain object, not to the hand. The hand is destroyed before the
    // 0.5 s are up, and the second that follows is long enough for the call to run.
    engine::DelayedCall(0.5f, [&] { curtainDone = true; })->SetTarget(*other);
    engine::GameObject::Destroy(world.bar);
    world.battle.engine.RunSeconds(1);
    EXPECT_TRUE(curtainDone) << "the curtain's fade survives the hand";
}

} // namespace
