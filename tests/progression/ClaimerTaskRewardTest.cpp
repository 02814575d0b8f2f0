/*
 * Claims each kind of task prize once and follows it to where it should land: the money counter, a
 * chest row, a booster row or the card collection. One world is shared by the whole test, so its
 * counts run on from claim to claim. At the end the store is re-read to show that the grants were
 * saved.
 */
#include <gtest/gtest.h>

#include "core/Signals.h"
#include "progression/ClaimerTaskReward.h"
#include "tests/progression/ProgressionTestWorld.h"

using namespace App::Achievements;
using App::Boosters::BoosterType;
using App::Chests::ChestType;

namespace {

class ClaimerTaskRewardTest : public ::testing::Test {
protected:
    // A new claimer is made for every call, so nothing can carry over inside it; whatever adds up
    // does so in the world.
    void Claim(PrizeType type, int64_t amount) {
        ClaimerTaskReward(_world.data, _world.counters, _world.bus, _world.gameInfo).Claim(type, amount);
    }
    // A kind without a row counts as zero, so the checks work whether or not the store lists it
    // yet.
    int Chests(ChestType type) {
        for (const auto& chest : _world.data.GetChestCollectionData()->ChestCollection)
            if (chest->type == type) return chest->chestAmount;
        return 0;
    }
    int Boosters(BoosterType type) {
        for (const auto& booster : _world.data.GetBoosterCollectionData()->BoosterCollection)
            if (booster->BoosterType == type) return booster->BoosterAmount;
        return 0;
    }

    ProgressionTest::World _world;
};

} // namespace

TEST_F(ClaimerTaskRewardTest, EachPrizeKindGrantsItsAmountAndTellsTheScreensThatShowIt) {
    int slotRefreshes = 0, newCards = 0;
    _world.bus.Subscribe<App::Signals::UpdateChestSlotsSignal>([&] { ++slotRefreshes; });
    _world.bus.Subscribe<App::Signals::NewCardsSignal>([&] { ++newCards; });

    Claim(PrizeType::MONEY, 120);
    EXPECT_EQ(_world.counters.GetMoney(CodeBase::Infrastructure::CounterType::DEFAULT_MONEY), 120);

    const std::pair<PrizeType, ChestType> chests[] = {{PrizeType::SMALL_CHEST, ChestType::MINI},
                                                      {PrizeType::MEDIUM_CHEST, ChestType::MEDIUM},
                                                      {PrizeType::MEGA_CHEST, ChestType::MEGA},
                                                      {PrizeType::GIGA_CHEST, ChestType::GIGA}};
    for (const auto& [prize, chest] : chests) {
        // Names the prize kind in a failure, since all passes share the same lines.
        SCOPED_TRACE(engine::EnumName(prize));
        Claim(prize, 2);
        EXPECT_EQ(Chests(chest), 2);
    }
    // Four claims of 2 chests give four refreshes: one for each claim, not one for each chest.
    EXPECT_EQ(slotRefreshes, 4); // a won chest shows in the slots at once

    const std::pair<PrizeType, BoosterType> boosters[] = {
        {PrizeType::DOUBLE_DAMAGE_BOOSTER, BoosterType::DOUBLE_DAMAGE},
        {PrizeType::FREEZE_BOOSTER, BoosterType::FREEZE},
        {PrizeType::BLOCK_FASTENER_BOOSTER, BoosterType::BLOCK_FASTENER}};
    for (const auto& [prize, booster] : boosters) {
        SCOPED_TRACE(engine::EnumName(prize));
        Claim(prize, 3);
        EXPECT_EQ(Boosters(booster), 3);
    }

    // For cards the amount is how many are added: 2 makes two level-one cards, each with some real
    // weapon.
    Claim(PrizeType::CARD, 2);
    const auto& cards = _world.data.GetCardCollectionData()->Collection;
    ASSERT_EQ(cards.size(), 2u);
    for (const auto& card : cards) {
        EXPECT_EQ(card->Level, 1);
        EXPECT_NE(card->WeaponType, App::SetupsScript::WeaponType::NONE);
    }
    EXPECT_EQ(_world.gameInfo.GetNewCardsInfo().size(), 2u);
    // Two cards came from one claim and are announced once; the earlier money, chest and booster
    // claims did not send this signal.
    EXPECT_EQ(newCards, 1);

    // The kind decides, not the amount: 5 of nothing leaves the money at 120 and the cards at two.
    Claim(PrizeType::NONE, 5);
    EXPECT_EQ(_world.counters.GetMoney(CodeBase::Infrastructure::CounterType::DEFAULT_MONEY), 120);
    EXPECT_EQ(cards.size(), 2u);

    _world.data.GetData(); // every grant is written to the store
    EXPECT_EQ(Chests(ChestType::GIGA), 2);
    EXPECT_EQ(Boosters(BoosterType::FREEZE), 3);
    EXPECT_EQ(_world.data.GetCardCollectionData()->Collection.size(), 2u);
}
