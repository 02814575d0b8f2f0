/*
 * Tests the choice of daily tasks and of the streak prize without a scene. Small catalogues are
 * built from pairs of task type and weight, then used for the weighted pick with fixed draws and
 * for the complete daily draw many times over. The streak list is checked with set numbers inside
 * and outside its range.
 */
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/assets/JsonFields.h"
#include "progression/TaskSetup.h"

using namespace App::Achievements;

namespace {

// Rows differ in type and weight, and in the icon named after the type; the other fields are fixed
// filler that lets the row be read.
TaskSetup DailyCatalogue(const std::vector<std::pair<std::string, float>>& rows) {
    nlohmann::json tasks = nlohmann::json::array();
    for (const auto& [type, weight] : rows)
        tasks.push_back({{"_taskGroup", "BATTLE_END"},
                         {"_type", type},
                         {"_timeSpan", "DAY"},
                         {"_defaultPrize", {{{"_prize", "MONEY"}, {"_amount", 10}, {"_prizeIcon", "Prizes/MONEY"}}}},
                         {"_startCompleteValue", 1},
                         {"_descriptionKey", "task"},
                         {"_taskIcon", "Tasks/" + type},
                         {"_taskPropability", weight},
                         {"_completeValueCoefficient", 0},
                         {"_prizeAmountCoefficient", 0}});
    TaskSetup setup;
    engine::ReadValue({{"tasks", tasks}}, setup);
    return setup;
}

// The pointers lead into the setup's own list, so they hold only while that setup lives and its
// list is unchanged.
std::vector<const TaskInformation*> Rows(const TaskSetup& setup) {
    std::vector<const TaskInformation*> rows;
    for (const auto& row : setup.tasks) rows.push_back(&row);
    return rows;
}

} // namespace

TEST(TaskSetupTest, CountFindsTheFirstRowWhoseRunningWeightPassesTheDraw) {
    const auto weighted = DailyCatalogue({{"WIN_1_BATTLE", 1}, {"PLAY_3_BATTLE", 1}, {"WIN_3_BATTLE", 2}});
    // With a total of zero no running weight can pass a draw of 0, so the pick falls back to the
    // first row.
    const auto unweighted = DailyCatalogue({{"WIN_1_BATTLE", 0}, {"PLAY_3_BATTLE", 0}, {"WIN_3_BATTLE", 0}});
    struct Case {
        const TaskSetup& setup;
        float rand;
        int index;
    };
    // The weights 1, 1, 2 run up to 1, 2, 4, and the first sum greater than the draw wins. A draw
    // of 1 does not pass the first sum and takes index 1, 3.99 takes index 2, and 4 passes none
    // and gives index 0.
    const Case cases[] = {{weighted, 0, 0},  {weighted, 0.99f, 0}, {weighted, 1, 1},
                          {weighted, 2, 2},  {weighted, 3.99f, 2}, {weighted, 4, 0}, // the total itself passes no row
                          {unweighted, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rand);
        EXPECT_EQ(TaskSetup::Count(c.rand, Rows(c.setup)), c.index);
    }
}

TEST(TaskSetupTest, TheDailyDrawFollowsTheWeightsAndNeverRepeatsAKind) {
    engine::Engine engine;
    const auto setup =
        DailyCatalogue({{"WIN_1_BATTLE", 1}, {"PLAY_3_BATTLE", 1}, {"WIN_3_BATTLE", 2}, {"TAKE_1_CHEST", 0}});
    constexpr int DRAWS = 4000;
    int heavyFirst = 0, weightlessDrawn = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const auto drawn = setup.GetDailyTasks();
        // Stops the test at once on a wrong size, because the first element is read below.
        ASSERT_EQ(drawn.size(), 3u);
        std::set<TaskType> kinds;
        for (const auto* row : drawn) kinds.insert(row->GetTaskType());
        EXPECT_EQ(kinds.size(), 3u);
        if (drawn[0]->GetTaskType() == TaskType::WIN_3_BATTLE) ++heavyFirst;
        if (kinds.contains(TaskType::TAKE_1_CHEST)) ++weightlessDrawn;
    }
    // The heavy row holds 2 of a total weight of 4, so it should lead half of the draws. Over 4000
    // draws the share strays by about 0.008, which leaves 0.03 as a wide margin.
    EXPECT_NEAR(heavyFirst / double(DRAWS), 0.5, 0.03);
    EXPECT_EQ(weightlessDrawn, 0); // three weighted rows always come first
}

TEST(TaskSetupTest, TheStreakPrizeOfASetOutsideTheListIsTheLastOne) {
    DailyTaskPrizeSetup streak;
    engine::ReadValue({{"taskPrizes",
                        {{{"prizeType", "MONEY"}, {"prizeAmount", 100}, {"prizeIcon", "a"}},
                         {{"prizeType", "SMALL_CHEST"}, {"prizeAmount", 1}, {"prizeIcon", "b"}},
                         {{"prizeType", "GIGA_CHEST"}, {"prizeAmount", 2}, {"prizeIcon", "c"}}}}},
                      streak);
    // -1: the final prize restarted the streak after the set was completed; 3 and more: sets
    // completed while the final prize waited.
    const std::pair<int64_t, const char*> cases[] = {{-1, "c"}, {0, "a"}, {1, "b"}, {2, "c"}, {3, "c"}, {9, "c"}};
    // Numbers 0 to 2 pick their own entry; -1, 3 and 9 all end at the last one, "c".
    for (const auto& [index, icon] : cases) EXPECT_EQ(streak.PrizeOfSet(index).GetPrizeIcon(), icon) << index;

    DailyTaskPrizeSetup empty;
    // An empty list would leave no last prize to fall back on, so it is refused when read.
    EXPECT_THROW(engine::ReadValue({{"taskPrizes", nlohmann::json::array()}}, empty), engine::DataError);
}
