/*
 * Checks that the weights for random baths and the boss builds load from the shipped data, and
 * that reading refuses records with a gap. Row and BossRow build small valid entries, and the
 * second test then leaves out one needed part at a time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BossBuildSettings.h"
#include "battle/WeightsRandomBathSettings.h"
#include "engine/Engine.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/Settings.h"

using namespace App::SetupsScript;

namespace {

// A row that is accepted as it stands: weaponLevelWeight may be empty, while an empty levelWeight
// is refused below.
nlohmann::json Row(int battles) {
    return {{"battlesCount", battles},
            {"weight", {{{"mod", 0}, {"weightAmount", 1}}}},
            {"levelWeight", {{{"mod", 1}, {"weightAmount", 2}}}},
            {"weaponLevelWeight", nlohmann::json::array()}};
}

nlohmann::json BossRow(const std::string& bath, int level) {
    return {{"bathType", bath},
            {"bathLevel", level},
            {"bossBuilds", nlohmann::json::array()},
            {"_levelMods", nlohmann::json::array()}};
}

} // namespace

TEST(BattleSettingsRecordsTest, TheShippedRecordsReadAndServeEveryPlayerAndBoss) {
    engine::Engine engine;
    const auto& weights = engine::Settings::Load<WeightsRandomBathSettings>();
    ASSERT_FALSE(weights.weights.empty());
    // The first row starts at 0 battles, so a player who has not fought yet is served.
    EXPECT_EQ(weights.weights.front().battlesCount, 0);
    const auto& bosses = engine::Settings::Load<BossBuildSettings>();
    EXPECT_EQ(bosses.bosses.size(), 6u);
    EXPECT_EQ(bosses.groups.size(), 5u);
}

TEST(BattleSettingsRecordsTest, ReadingRejectsRecordsThatLeaveAPlayerOrABossWithout) {
    WeightsRandomBathSettings weights;
    // The rows need not be sorted: 5 before 0 is accepted.
    EXPECT_NO_THROW(engine::ReadValue({{"weights", {Row(5), Row(0)}}}, weights));
    EXPECT_EQ(weights.weights.at(1).levelWeight.at(0).weightAmount, 2);
    // Without a row for 0, a player with 0 to 4 battles would have no weights.
    EXPECT_THROW(engine::ReadValue({{"weights", {Row(5)}}}, weights), engine::DataError);
    EXPECT_THROW(engine::ReadValue({{"weights", nlohmann::json::array()}}, weights), engine::DataError);
    auto noLevels = Row(0);
    noLevels["levelWeight"] = nlohmann::json::array();
    EXPECT_THROW(engine::ReadValue({{"weights", {noLevels}}}, weights), engine::DataError);

    nlohmann::json all = nlohmann::json::array();
    // BOSS_1 gets level 2 and so on to BOSS_6 with 7, so index 2 is BOSS_3 with level 4.
    for (int i = 1; i <= 6; ++i) all.push_back(BossRow("BOSS_" + std::to_string(i), i + 1));
    BossBuildSettings bosses;
    EXPECT_NO_THROW(engine::ReadValue({{"groups", nlohmann::json::array()}, {"bosses", all}}, bosses));
    EXPECT_EQ(bosses.bosses.at(2).bathLevel, 4);
    // Takes out BOSS_3 and leaves five bosses; the error must name the member and the boss that is
    // missing.
    all.erase(2);
    try {
        engine::ReadValue({{"groups", nlohmann::json::array()}, {"bosses", all}}, bosses);
        FAIL() << "BOSS_3 is missing";
    } catch (const engine::DataError& error) {
        EXPECT_EQ(error.Member(), "bosses");
        EXPECT_NE(error.Detail().find("BOSS_3"), std::string::npos);
    }
}
