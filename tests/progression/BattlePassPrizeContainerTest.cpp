/*
 * Reads battle pass prizes from JSON, once as the shipped track through the settings loader and
 * once from inline records, and checks that a prize is accepted with the record its kind calls for
 * and refused with another's.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/BattlePassPrizeContainer.h"
#include "engine/Engine.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Settings.h"

using namespace App::Dialogs::BattlePass;

TEST(BattlePassPrizeContainerTest, TheShippedTrackReadsWithItsPrizesAndBossSteps) {
    engine::Engine engine;
    const auto& track = engine::Settings::Load<BattlePassPrizeContainer>();
    ASSERT_GT(track.Count(), 0);
    // The flags gather over the whole track, so one qualifying step anywhere is enough, while the
    // battle count must hold on every step.
    bool boss = false, chest = false;
    for (const auto& step : track.GetPrizeItemList()) {
        EXPECT_GT(step.needBattles, 0);
        boss |= step.isBoss && step.bossBathType != App::SetupsScript::BathType::NONE;
        chest |= step.defaultPrize.prizeType == BattlePassPrizeType::СHEST;
    }
    EXPECT_TRUE(boss);
    EXPECT_TRUE(chest);
}

TEST(BattlePassPrizeContainerTest, APrizeNeedsTheRecordOfItsKind) {
    PrizeItem prize;
    // The chest kind's name begins with the Cyrillic Es, as the prize title shows it.
    engine::ReadValue({{"prizeType", "\u0421HEST"}, {"chestPrizeItem", {{"chestType", "MEGA"}, {"amount", 2}}}}, prize);
    EXPECT_EQ(prize.prizeType, BattlePassPrizeType::СHEST);
    EXPECT_EQ(prize.chestPrizeItem.amount, 2);
    EXPECT_EQ(engine::EnumName(BattlePassPrizeType::СHEST), "\u0421HEST");
    EXPECT_THROW(engine::ReadValue({{"prizeType", "CHEST"}}, prize),
                 engine::DataError); // the Latin spelling is no kind

    // A money prize carrying only a chest record is refused: having some record is not enough, it
    // has to match the kind.
    EXPECT_THROW(engine::ReadValue(
                     {{"prizeType", "PREM_MONEY"}, {"chestPrizeItem", {{"chestType", "MINI"}, {"amount", 1}}}}, prize),
                 engine::DataError);
    // NONE pays nothing and so reads without a record.
    EXPECT_NO_THROW(engine::ReadValue({{"prizeType", "NONE"}}, prize));
}
