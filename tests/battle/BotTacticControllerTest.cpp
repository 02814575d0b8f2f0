/*
 * Runs the bot's card tactic one round at a time over fakes and checks which cards it places,
 * discards, turns face up and hands on for equipping. The fixture fills the enemy's fastener hub
 * with three fake mounts, and Choose builds a tactic that draws from the hand's pool, fills its
 * slots and reserves mounts. EquipCard then sends the chosen cards to a recording component
 * instead of mounting them. Pool, discard pile, slots and reservations outlive a tactic, so a test
 * that plays several rounds has to reset them between rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleTestWorld.h"
#include "battle/BotTacticController.h"
#include "battle/BotVorrel.h"
#include "battle/ICardsHandler.h"
#include "battle/WeaponEquipingHandler.h"
#include "core/BattleCardInfo.h"

using namespace App::Battle;
using App::SetupsScript::WeaponActionType;
using App::SetupsScript::WeaponType;

namespace {

// A slot counts as taken exactly while card is non-null. The card shown is kept apart from it, so
// Hide frees the slot without touching shown.
class FakeSlot final : public IEnemyCard {
public:
    bool CardWillUse() const override { return card != nullptr; }
    ::Card* CardView() const override { return nullptr; }
    void Setup(std::shared_ptr<ICardInfo> cardInfo) override { card = std::move(cardInfo); }
    void ShowCard(std::shared_ptr<ICardInfo> cardInfo) override { shown = std::move(cardInfo); }
    void Hide() override { card = nullptr; }
    std::shared_ptr<ICardInfo> card;
    std::shared_ptr<ICardInfo> shown;
};

// The pool and the discard pile are handed out by reference, so the tactic works directly on the
// lists that the tests fill and inspect.
class FakeHand final : public ICardsHandler {
public:
    FakeHand() {
        // The pointers lead into this object's own array, so they hold only while the hand stays
        // where it was built; a copy would still point at the first hand's slots.
        for (auto& slot : slots) slotPointers.push_back(&slot);
    }
    void Setup(bool) override {}
    std::vector<::Card*> GetCards() override { return {}; }
    void SetCardUsedGraphic(WeaponType kind) override { revealed.push_back(kind); }
    void SetWeaponEquippingHandler(WeaponEquipingHandler*) override {}
    void AddNextCard() override {}
    CardList& GetChoosedCards() override { return pool; }
    CardList& GetDiscardedCards() override { return discarded; }
    std::vector<IEnemyCard*> GetEnemyCards() override { return slotPointers; }
    void SetShowCardsByAds(std::function<void()> action) override { showByAds = std::move(action); }
    void InvokeShowCardsByAds() override {
        if (showByAds) showByAds();
    }
    void CardsWasUsed() override {}
    const App::SetupsScript::WeaponSetup& GetWeaponSetup() const override {
        return engine::Settings::Load<App::SetupsScript::WeaponSetup>();
    }

    CardList pool, discarded;
    FakeSlot slots[4];
    std::vector<IEnemyCard*> slotPointers;
    std::vector<WeaponType> revealed;
    std::function<void()> showByAds;
};

// Records what the enemy plays instead of mounting it.
class RecordingEquipping final : public WeaponEquipingHandler {
public:
    // Keeps only the kind, the mount and the level. The target is stored as given, so it may be
    // null.
    void EquipWeapon(std::shared_ptr<ICardInfo> cardInfo, ::Card*, IFastener* target, int level) override {
        played.push_back({static_cast<WeaponType>(cardInfo->GetCardType()), target, level});
    }
    struct Played {
        WeaponType type;
        IFastener* target;
        int level;
    };
    std::vector<Played> played;
};

// Each call makes a separate card, so two cards of one kind still differ by pointer, and only a
// comparison by kind finds them equal.
std::shared_ptr<ICardInfo> CardOf(WeaponType type, int level = 1) {
    auto card = std::make_shared<App::Cards::BattleCardInfo>();
    card->WeaponType = type;
    card->Level = level;
    return card;
}

class BotTacticControllerTest : public ::testing::Test {
protected:
    // The hub gets its three mounts before ListenToFasteners is called, so they are already in
    // place when the enemy starts to listen.
    void SetUp() override {
        _world.Start();
        auto& enemy = _world.Enemy();
        _hub = enemy.GetVorrelInfo().BathFastenersHandler.Get();
        _hub->_fasteners.clear(); // the test's own mounts in place of the template's
        for (auto* mount : {&_longMount, &_closeMount, &_defenceMount}) _hub->_fasteners.push_back(mount);
        enemy.GetVorrelInfo().Vorrel->ListenToFasteners(enemy);
        _equipping = enemy.Owner().AddComponent<RecordingEquipping>();
        enemy.SetWeaponEquippingHandler(_equipping);
    }
    // The tactic of one round, its cards chosen.
    std::unique_ptr<BotTacticController> Choose() {
        // Each call makes a fresh tactic over the same hand and world. Whatever an earlier round
        // left in the slots, piles and mounts is what this one starts from.
        auto tactic = std::make_unique<BotTacticController>(_world.Enemy(), _hand, _hand.GetWeaponSetup(), _world.data,
                                                            _world.info);
        tactic->ChooseCards();
        return tactic;
    }

    BattleTest::World _world;
    FakeHand _hand;
    BathFastenersHandler* _hub = nullptr;
    // Each mount takes one kind of action. In these tests the brush belongs on the close mount,
    // the umbrella on the defence mount, and the blaster finds no place once the long mount is
    // blocked.
    BattleTest::FakeFastener _longMount{WeaponActionType::ATTACK_LONG_DISTANCE};
    BattleTest::FakeFastener _closeMount{WeaponActionType::ATTACK_CLOSE_DISTANCE};
    BattleTest::FakeFastener _defenceMount{WeaponActionType::DEFENCE};
    RecordingEquipping* _equipping = nullptr;
};

} // namespace

TEST_F(BotTacticControllerTest, AMountCardWithoutAFreeMountIsDiscardedUnplayedAndAPlacedOneReservesItsMount) {
    _longMount.blocked = true;
    // What is drawn can differ from round to round, so the checks are written to hold for every
    // outcome, and the repeats give the different draws a chance to occur.
    for (int round = 0; round < 20; ++round) {
        _hand.pool = {CardOf(WeaponType::BLASTER), CardOf(WeaponType::BRUSH)};
        _hand.discarded.clear();
        for (auto& slot : _hand.slots) slot.card = nullptr;
        // The reservation is kept by the mount, not by the tactic. Left set, it would deny the
        // brush its only mount from the next round on.
        _closeMount.reserved = false;
        auto tactic = Choose();
        // The chosen cards and their mounts are parallel lists: entry i of one belongs to entry i
        // of the other.
        for (size_t i = 0; i < tactic->ChosenInThatRound().size(); ++i) {
            EXPECT_EQ(tactic->ChosenInThatRound()[i]->GetCardType(), static_cast<int>(WeaponType::BRUSH));
            EXPECT_EQ(tactic->ChosenFasteners()[i], &_closeMount);
        }
        EXPECT_EQ(_closeMount.reserved, !tactic->ChosenInThatRound().empty());
        // Whatever was drawn left the pool: placed, or discarded for want of a free mount.
        EXPECT_EQ(_hand.pool.size() + _hand.discarded.size(), 2u);
        // A placed card goes to the discard pile as well, so the pile's size is the number drawn.
        // With both cards drawn it is 2, against 1 card chosen.
        const size_t drawn = _hand.discarded.size();
        EXPECT_GE(drawn, tactic->ChosenInThatRound().size());
    }
}

TEST_F(BotTacticControllerTest, ASecondDefenceItemOfAMountedKindIsSkippedStaysInThePoolAndCounts) {
    _defenceMount.blocked = false;
    BattleTest::FakeFastener secondDefence(WeaponActionType::DEFENCE);
    // A free second defence mount rules out a lack of room: the umbrella can be turned down only
    // because its kind is already mounted.
    _hub->_fasteners.push_back(&secondDefence);
    _defenceMount.Mount(WeaponType::UMBRELLA, CardOf(WeaponType::UMBRELLA));
    _hand.pool = {CardOf(WeaponType::UMBRELLA)};
    // The only card is neither placed nor discarded, so it can be met again and again. Choosing
    // must still come to an end, which it does because a skipped card counts as one of the draws.
    auto tactic = Choose();
    EXPECT_TRUE(tactic->ChosenInThatRound().empty());
    EXPECT_EQ(_hand.pool.size(), 1u) << "the skipped umbrella stays in the pool";
    EXPECT_TRUE(_hand.discarded.empty());
    EXPECT_FALSE(secondDefence.reserved);
}

TEST_F(BotTacticControllerTest, BathItemsArePlayedOnceARoundAndChoosingEndsWhenOnlyChosenOnesAreLeft) {
    // Two bombs of one kind, two cards to choose: the second draw would be the same bomb again.
    _hand.pool = {CardOf(WeaponType::BOMB_ILLNESS), CardOf(WeaponType::BOMB_ILLNESS)};
    for (int round = 0; round < 10; ++round) {
        auto tactic = Choose();
        // An assertion that stops the test, since the next line reads entry 0.
        ASSERT_EQ(tactic->ChosenInThatRound().size(), 1u);
        EXPECT_EQ(tactic->ChosenFasteners()[0], nullptr) << "a bath item takes no mount";
        // Empties the slots and returns the played bomb to the pool, so every round starts from
        // the same two bombs.
        for (auto& slot : _hand.slots) slot.card = nullptr;
        _hand.pool.insert(_hand.pool.end(), _hand.discarded.begin(), _hand.discarded.end());
        _hand.discarded.clear();
    }
    // An empty pool and discard pile: nothing to draw, nothing chosen, no endless loop.
    _hand.pool.clear();
    EXPECT_TRUE(Choose()->ChosenInThatRound().empty());
}

TEST_F(BotTacticControllerTest, NoMoreCardsThanSlotsAndTheDiscardPileRefillsAnEmptyPool) {
    _hand.pool.clear();
    // Even steps add MINA_BOMB and odd ones BOMB_ILLNESS, three of each, so that two different
    // kinds are on offer and the single free slot is what limits the choice.
    for (int i = 0; i < 6; ++i)
        _hand.discarded.push_back(CardOf(i % 2 ? WeaponType::BOMB_ILLNESS : WeaponType::MINA_BOMB));
    _hand.slots[0].card = CardOf(WeaponType::BLASTER);
    _hand.slots[1].card = CardOf(WeaponType::BLASTER);
    _hand.slots[2].card = CardOf(WeaponType::BLASTER);
    auto tactic = Choose();
    EXPECT_LE(tactic->ChosenInThatRound().size(), 1u) << "one free slot";
    // Cards only move between the two piles; none is lost or doubled by the refill.
    EXPECT_EQ(_hand.pool.size() + _hand.discarded.size(), 6u);
}

TEST_F(BotTacticControllerTest, ChosenCardsTurnFaceUpWhenEquippedOrAtOnceAfterTheAdvert) {
    // Level 3 differs from the helper's default of 1, so the later check proves that the card's
    // own level reaches the equipping.
    _hand.pool = {CardOf(WeaponType::BRUSH, 3)};
    auto tactic = Choose();
    ASSERT_EQ(tactic->ChosenInThatRound().size(), 1u);
    EXPECT_TRUE(_hand.revealed.empty());
    tactic->EquipCard();
    ASSERT_EQ(_equipping->played.size(), 1u);
    EXPECT_EQ(_equipping->played[0].type, WeaponType::BRUSH);
    EXPECT_EQ(_equipping->played[0].target, &_closeMount);
    EXPECT_EQ(_equipping->played[0].level, 3);
    EXPECT_EQ(_hand.revealed, std::vector<WeaponType>{WeaponType::BRUSH});
    tactic->HideOpenedCards();
    for (auto& slot : _hand.slots) EXPECT_FALSE(slot.CardWillUse());

    // The flag has to be set before Choose, because with it the cards are turned while they are
    // being chosen and not in EquipCard.
    _world.info.IsEnemyCardsOpenByAds(true);
    _hand.revealed.clear();
    // The brush of the first half still holds this mount and would keep the new one from being
    // placed.
    _closeMount.reserved = false;
    _hand.pool = {CardOf(WeaponType::BRUSH)};
    auto open = Choose();
    EXPECT_EQ(_hand.revealed, std::vector<WeaponType>{WeaponType::BRUSH}) << "face up at once";
    open->EquipCard();
    EXPECT_EQ(_hand.revealed.size(), 1u) << "not turned again when equipped";
}

TEST_F(BotTacticControllerTest, TheTutorialBattlePlaysItsListInOrderOneCardARoundToTheLastOne) {
    BattleTest::World tutorial(3, false);
    tutorial.Start();
    FakeHand hand;
    hand.pool = {CardOf(WeaponType::BLASTER), CardOf(WeaponType::BRUSH), CardOf(WeaponType::BOMB_ILLNESS)};
    // The fourth round has no entry of its own in the pool of three, so the last card is expected
    // again.
    const std::vector<WeaponType> expected = {WeaponType::BLASTER, WeaponType::BRUSH, WeaponType::BOMB_ILLNESS,
                                              WeaponType::BOMB_ILLNESS};
    for (int round = 1; round <= 4; ++round) {
        // The round number picks the card and counts from 1: round 1 stands for entry 0. It must
        // be set before the tactic chooses.
        BattleViewController::roundIndex() = round;
        for (auto& slot : hand.slots) slot.card = nullptr;
        BotTacticController tactic(tutorial.Enemy(), hand, hand.GetWeaponSetup(), tutorial.data, tutorial.info);
        tactic.ChooseCards();
        const auto& chosen = tactic.ChosenInThatRound();
        if (expected[round - 1] == WeaponType::BOMB_ILLNESS || expected[round - 1] == WeaponType::BLASTER) {
            // The enemy bath's template has no mounts: a mount card is drawn but cannot be placed.
            EXPECT_LE(chosen.size(), 1u);
        }
        // Passes also when nothing was placed; what it rules out is a card from another round's
        // turn.
        for (const auto& card : chosen) EXPECT_EQ(card->GetCardType(), static_cast<int>(expected[round - 1]));
        EXPECT_TRUE(hand.discarded.empty()) << "nothing is discarded in the tutorial";
        // The tutorial reads its list without taking cards out, which is what keeps the positions
        // stable over the rounds.
        EXPECT_EQ(hand.pool.size(), 3u);
    }
}

TEST_F(BotTacticControllerTest, TheFrozenEnemyNeitherChoosesNorEquipsNorHides) {
    auto& bot = static_cast<BotVorrel&>(*_world.Enemy().GetVorrelInfo().Vorrel);
    // The bot builds its tactic itself, so it has to find the fake hand through the enemy.
    _world.Enemy().SetCardsHandler(&_hand);
    _hand.pool = {CardOf(WeaponType::BRUSH)};
    // The signal's false starts the freeze and the true sent further down ends it.
    _world.bus.Fire(App::Signals::ActivateBoosterSignal{App::Boosters::BoosterType::FREEZE, false});
    EXPECT_TRUE(bot.IsFrozen());
    bot.RandomizeCardsForCurrentRound();
    EXPECT_EQ(bot.Tactic(), nullptr);
    // No tactic exists at this point, so equipping has to cope with a null one and play nothing.
    bot.AutoEquippingVorrel();
    EXPECT_TRUE(_equipping->played.empty());
    EXPECT_FALSE(_closeMount.reserved);

    _world.bus.Fire(App::Signals::ActivateBoosterSignal{App::Boosters::BoosterType::FREEZE, true});
    bot.RandomizeCardsForCurrentRound();
    ASSERT_NE(bot.Tactic(), nullptr);
    bot.AutoEquippingVorrel();
    EXPECT_EQ(_equipping->played.size(), 1u);
    _hand.InvokeShowCardsByAds();
    EXPECT_EQ(_hand.revealed.back(), WeaponType::BRUSH) << "the advert's reveal runs the tactic's";
}
