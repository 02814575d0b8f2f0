/*
 * Grants chests and boosters to a test world's data service and reads the rows back after a
 * reload, so the amounts checked are the stored ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ChestSetup.h"
#include "foundation/BoosterGrant.h"
#include "foundation/ChestGrant.h"
#include "tests/progression/ProgressionTestWorld.h"

using App::Chests::ChestType;

namespace {

// Reloads first, so an amount changed only in memory does not count. A missing row gives -1, which
// keeps it apart from a row with amount 0.
int Stored(CodeBase::Infrastructure::SqlDataService& data, ChestType type) {
    data.GetData(); // as stored
    for (const auto& row : data.GetChestCollectionData()->ChestCollection)
        if (row->type == type) return row->chestAmount;
    return -1;
}

TEST(ChestGrantTest, AChestWonBeforeItsRowIsSeededGetsTheRowWithItsKindsSettings) {
    ProgressionTest::World world;
    App::Chests::ChestSetup setup;
    // Of these settings the 4 returns as the row's cardAmount and the 180 as its readyTimeMinutes.
    setup.ChestContainer.push_back({ChestType::MEDIUM, "Chests/MEDIUM", {"MEDIUM", "icon", 4, 10, 180, 900}});
    App::Chests::GrantChests(world.data, ChestType::MEDIUM, 1, &setup);
    // The row exists by now, so this grant adds to it: 1 + 2 = 3.
    App::Chests::GrantChests(world.data, ChestType::MEDIUM, 2, &setup);
    EXPECT_EQ(Stored(world.data, ChestType::MEDIUM), 3);
    const auto& row = *world.data.GetChestCollectionData()->ChestCollection.front();
    EXPECT_EQ(row.readyTimeMinutes, 180);
    EXPECT_EQ(row.cardAmount, 4);

    // Kinds without a stored count change nothing.
    for (auto type : {ChestType::NONE, ChestType::DAILY, static_cast<ChestType>(-1)})
        App::Chests::GrantChests(world.data, type, 1, &setup);
    EXPECT_EQ(world.data.GetChestCollectionData()->ChestCollection.size(), 1u);
}

TEST(ChestGrantTest, BoostersAddToTheirKindsRow) {
    ProgressionTest::World world;
    auto amount = [&] {
        world.data.GetData();
        for (const auto& row : world.data.GetBoosterCollectionData()->BoosterCollection)
            if (row->BoosterType == App::Boosters::BoosterType::DOUBLE_DAMAGE) return row->BoosterAmount;
        return -1;
    };
    // A missing row reads as -1 but counts as none, so the expected amount starts from 0.
    const int before = std::max(amount(), 0);
    App::Boosters::GrantBoosters(world.data, App::Boosters::BoosterType::DOUBLE_DAMAGE, 2);
    EXPECT_EQ(amount(), before + 2);
}

} // namespace
