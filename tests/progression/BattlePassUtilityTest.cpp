/*
 * Drives the battle pass over a fresh store: it sets step state, claims prizes built from JSON and
 * reads the results back from the data service. Claims go through one helper that shares the
 * fixture's game info, bus and analytics, so effects add up within a test and later checks count
 * on earlier claims. Where a test re-reads the store before checking, the grant must have been
 * written and not only held in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/BattlePassPrizeContainer.h"
#include "core/Signals.h"
#include "engine/PlayerPrefs.h"
#include "engine/assets/JsonFields.h"
#include "foundation/CounterUtility.h"
#include "foundation/GameInfoService.h"
#include "progression/BattlePassUtility.h"
#include "tests/progression/ProgressionTestWorld.h"

using namespace App::Dialogs::BattlePass;
using App::Chests::ChestType;
using CodeBase::Infrastructure::CounterType;

namespace {

// A record that does not fit its kind throws out of here, so a badly written prize fails the test
// before anything is claimed.
PrizeItem Prize(const nlohmann::json& json) {
    PrizeItem prize;
    engine::ReadValue(json, prize);
    return prize;
}

class BattlePassUtilityTest : public ::testing::Test {
protected:
    void Claim(const PrizeItem& prize, int step, bool prem) {
        pass.ApplyPrize(prize, step, prem, info, world.bus, world.analytics);
    }
    // Each comparison adds 0 or 1, so the sum is the number of collect events among all that were
    // sent.
    int CollectEvents() const {
        int count = 0;
        for (const auto& name : world.analytics.events) count += name == "battle-pass_step_collect";
        return count;
    }

    // Members are built in this order: the counters and the pass take references from the world,
    // so it has to come first.
    ProgressionTest::World world;
    CodeBase::Infrastructure::CounterUtility counters{world.data, world.bus};
    CodeBase::Infrastructure::GameInfoService info;
    BattlePassUtility pass{world.data, counters, world.bus};
};

TEST_F(BattlePassUtilityTest, AFreshInstallIsAtTheFirstStepWithNothingCountedAndEachStepHasItsOwnKeys) {
    EXPECT_EQ(pass.GetBattlePassCurrentStep(), 0);
    EXPECT_EQ(pass.GetBattlePassStepProgress(0), 0);
    EXPECT_FALSE(pass.GetBattlePassStepComplete(0));
    EXPECT_FALSE(pass.IsPrizeClaimed(0));
    EXPECT_FALSE(pass.IsPremPrizeClaimed(0));

    pass.SetBattlePassCurrentStep(3);
    pass.AppendBattlePassStepProgress(3);
    pass.AppendBattlePassStepProgress(3);
    pass.SetBattlePassStepComplete(3);
    pass.SetPrizeClaimed(3, true);
    pass.SetPremPrizeClaimed(12, true);
    // The literals pin the stored key spellings, including the completion key that has no
    // underscore before its number. Renaming a key would leave progress saved under the old name
    // unread.
    EXPECT_EQ(world.data.GetLong("BattlePassCurrentStepProgress"), 3);
    EXPECT_EQ(world.data.GetLong("BattlePassStepProgress_3"), 2);
    EXPECT_EQ(world.data.GetLong("BattlePassStepComplete3"), 1);
    EXPECT_EQ(world.data.GetLong("BattlePassPrize_3"), 1);
    EXPECT_EQ(world.data.GetLong("BattlePassPrizePrem_12"), 1);
    // The neighbours stay untouched: completion does not leak to step 2, the free claim of step 3
    // does not mark its premium prize, and the premium claim of step 12 does not mark its free
    // one.
    EXPECT_FALSE(pass.GetBattlePassStepComplete(2));
    EXPECT_FALSE(pass.IsPremPrizeClaimed(3));
    EXPECT_FALSE(pass.IsPrizeClaimed(12));

    // Passing false has to clear the stored flag again, not just leave it alone.
    pass.SetPrizeClaimed(3, false);
    EXPECT_FALSE(pass.IsPrizeClaimed(3));
}

TEST_F(BattlePassUtilityTest, AStepSendsItsClaimEventWithWhicheverPrizeIsClaimedFirst) {
    const auto none = Prize({{"prizeType", "NONE"}});
    // The premium prize goes first here and sends the event for step 4; the free one that follows
    // adds none, so the count stays at 1. Step 5 keeps its own mark and brings the count to 2.
    Claim(none, 4, true);
    EXPECT_TRUE(pass.IsPremPrizeClaimed(4));
    EXPECT_FALSE(pass.IsPrizeClaimed(4));
    Claim(none, 4, false);
    EXPECT_TRUE(pass.IsPrizeClaimed(4));
    EXPECT_EQ(CollectEvents(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PRIZE_COLLECT_FOR_ANALYTICS4"), 1);

    Claim(none, 5, false);
    EXPECT_EQ(CollectEvents(), 2);
}

TEST_F(BattlePassUtilityTest, EachKindOfPrizePaysItsOwnRecord) {
    int slotRefreshes = 0;
    auto refresh = world.bus.Subscribe<App::Signals::UpdateChestSlotsSignal>([&] { ++slotRefreshes; });

    Claim(
        Prize({{"prizeType", "DEFAULT_MONEY"}, {"moneyPrizeItem", {{"counterType", "DEFAULT_MONEY"}, {"amount", 50}}}}),
        0, false);
    Claim(Prize({{"prizeType", "PREM_MONEY"}, {"moneyPrizeItem", {{"counterType", "PREMIUM_MONEY"}, {"amount", 7}}}}),
          0, true);
    EXPECT_EQ(counters.GetMoney(CounterType::DEFAULT_MONEY), 50);
    EXPECT_EQ(counters.GetMoney(CounterType::PREMIUM_MONEY), 7);

    // No chest row is stored yet: the prize adds it rather than losing the chests; a second prize
    // of the kind adds to the same row.
    const auto chests = Prize({{"prizeType", "СHEST"}, {"chestPrizeItem", {{"chestType", "MEGA"}, {"amount", 2}}}});
    Claim(chests, 1, false);
    Claim(chests, 1, true);
    // Re-reads the store, so the chest row below is the saved one.
    world.data.GetData();
    const auto& rows = world.data.GetChestCollectionData()->ChestCollection;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->type, ChestType::MEGA);
    // Two claims of 2 chests each make 4 in a single row.
    EXPECT_EQ(rows[0]->chestAmount, 4);
    // One refresh for each chest claim; the two money claims made earlier under the same
    // subscription added none.
    EXPECT_EQ(slotRefreshes, 2);

    // Returns -1 when the store has no such row, which keeps a missing row apart from a row
    // holding zero.
    auto freezeBoosters = [&] {
        world.data.GetData();
        for (const auto& row : world.data.GetBoosterCollectionData()->BoosterCollection)
            if (row->BoosterType == App::Boosters::BoosterType::FREEZE) return row->BoosterAmount;
        return -1;
    };
    // A missing row counts as zero owned. Without the clamp the expected total would be -1 + 3 = 2
    // instead of 3.
    const int boosters = std::max(freezeBoosters(), 0);
    Claim(Prize({{"prizeType", "BOOSTER"}, {"boosterPrizeItem", {{"boosterType", "FREEZE"}, {"amount", 3}}}}), 2,
          false);
    EXPECT_EQ(freezeBoosters(), boosters + 3);
    // The handler writes to a local of this test while the bus belongs to the fixture and lives
    // longer, so it is removed before the local goes.
    world.bus.Unsubscribe(refresh);
}

TEST_F(BattlePassUtilityTest, CardPrizesAddThatManyLevelOneCardsOfTheListedKindsAndMarkThemNew) {
    // New cards land behind the ones already owned, so this count is also the index of the first
    // granted card.
    const auto before = world.data.GetCardCollectionData()->Collection.size();
    Claim(Prize({{"prizeType", "WEAPON_CARDS"},
                 {"weaponsCardsPrizeItem", {{"weaponTypes", {"BLASTER"}}, {"amount", 3}}}}),
          6, false);
    world.data.GetData();
    const auto& cards = world.data.GetCardCollectionData()->Collection;
    ASSERT_EQ(cards.size(), before + 3);
    for (size_t i = before; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Level, 1);
        EXPECT_EQ(cards[i]->WeaponType, App::SetupsScript::WeaponType::BLASTER);
        // The prize lists weapons only, so the action is left open and just has to be a real one.
        EXPECT_NE(cards[i]->type, App::SetupsScript::WeaponActionType::NONE);
    }
    EXPECT_EQ(info.GetNewCardsInfo().size(), 3u);

    const auto baths = world.data.GetBathCollection()->BathDatas.size();
    // Step 6 has already paid its free prize; the premium one still pays in full.
    Claim(Prize({{"prizeType", "BATH_CARDS"},
                 {"bathCardsPrizeItem", {{"bathTypes", {"BATH_TYPE_2", "BATH_TYPE_3"}}, {"amount", 2}}}}),
          6, true);
    world.data.GetData();
    const auto& owned = world.data.GetBathCollection()->BathDatas;
    ASSERT_EQ(owned.size(), baths + 2);
    for (size_t i = baths; i < owned.size(); ++i) {
        EXPECT_EQ(owned[i]->Level, 1);
        // Either listed kind will do for each bath, even the same one twice, since the prize does
        // not fix which is given.
        EXPECT_TRUE(owned[i]->VorrelBathType == App::SetupsScript::BathType::BATH_TYPE_2 ||
                    owned[i]->VorrelBathType == App::SetupsScript::BathType::BATH_TYPE_3);
    }
}

} // namespace
