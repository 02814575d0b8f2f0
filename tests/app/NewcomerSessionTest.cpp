#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/data/SqliteDatabase.h"
#include "tests/app/VorrelProcess.h"

using apptest::ReadFile;
using apptest::RunVorrel;
using apptest::TempFolder;

namespace {

const std::string SCRIPT = std::string(VORREL_SOURCE_DIR) + "/data/scripts/newcomer-session.txt";

// The battle tutorial's analytics, in the order a newcomer who follows the pointers sends them.
const std::vector<std::string> BATTLE_TUTORIAL_EVENTS = {
    "tutor_game_start",           "tutor_game_dialog-1_start",   "tutor_game_dialog-1_complete",
    "tutor_game_weapon-1_start",  "tutor_game_weapon-1_complete", "tutor_game_mana_start",
    "tutor_game_mana_complete",   "tutor_game_round-1_start",    "tutor_game_round-1_complete",
    "tutor_game_dialog-2_start",  "tutor_game_dialog-2_complete", "tutor_game_weapon-2_start",
    "tutor_game_weapon-2_complete", "tutor_game_dialog-3_start",  "tutor_game_dialog-3_complete",
    "tutor_game_weapon-3_start",  "tutor_game_weapon-3_complete", "tutor_game_round-2_start",
    "tutor_game_round-2_complete", "tutor_game_dialog-4_start",  "tutor_game_dialog-4_complete",
    "tutor_game_weapon-4_start",  "tutor_game_weapon-4_complete", "tutor_game_dialog-5_start",
    "tutor_game_dialog-5_complete", "tutor_game_weapon-5_start",  "tutor_game_weapon-5_complete",
    "tutor_game_round-3_start",   "tutor_game_round-3_complete", "tutor_game_dialog-6_start",
    "tutor_game_dialog-6_complete", "tutor_game_weapon-6_start",  "tutor_game_weapon-6_complete",
    "tutor_game_round-4_start",   "tutor_game_round-4_complete",
};

// The steps those events complete, stored as done under their names.
const std::vector<std::string> BATTLE_TUTORIAL_STEPS = {
    "SHOOT_HIM",       "SHOOT_POINTER",        "MANA_HELP",      "READY_BUTTON_HELP",   "BOMB_HELP",
    "BOMB_HELP_POINTER", "BRUSH_HELP",         "BRUSH_HELP_POINTER", "READY_BUTTON_HELP_2", "UMBRELLA_HELPER",
    "UMBRELLA_HELP_POINTER", "HEALING_HELPER", "HEALING_HELP_POINTER", "READY_BUTTON_HELP_3", "MINA_HELPER",
    "MINA_HELP_POINTER", "READY_BUTTON_HELP_4",
};

class NewcomerSession : public ::testing::Test {
protected:
    // Plays `script` on the data folder; the log.
    std::string Play(const std::string& script) {
        const auto file = (_folder / "script.txt").string();
        std::ofstream(file) << script;
        std::string out;
        EXPECT_EQ(RunVorrel({"--data-dir", Data(), "--seed", "20261226", "--start-time", "2026-12-26T12:00:00Z",
                             "--script", file},
                            &out),
                  0)
            << out;
        return out;
    }
    std::string Data() const { return (_folder / "data").string(); }

    // The events of the analytics file whose names start with `prefix`, in order.
    std::vector<std::string> Events(const std::string& prefix) const {
        std::vector<std::string> names;
        std::istringstream lines(ReadFile(_folder / "data" / "AnalyticsEvents.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            const auto name = nlohmann::json::parse(line).at("event").get<std::string>();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        return names;
    }
    std::vector<std::string> Results() const {
        std::vector<std::string> results;
        std::istringstream lines(ReadFile(_folder / "data" / "AnalyticsEvents.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            if (line.empty()) continue;
            const auto event = nlohmann::json::parse(line);
            if (event.at("event") == "game_end") results.push_back(event.at("properties").at("result"));
        }
        return results;
    }
    // The stored tutorial and feature rows: name to value.
    std::map<std::string, int64_t> Stored() const {
        std::map<std::string, int64_t> rows;
        Library::Data::SqliteDatabase database((_folder / "data" / "vorrel.db").string());
        for (const auto& row : database.Query("SELECT PrefName, Value FROM HashedLong"))
            rows[std::get<std::string>(row[0])] = std::get<int64_t>(row[1]);
        return rows;
    }

    TempFolder _folder;
};

} // namespace

TEST_F(NewcomerSession, TheTutorialBattlePlayedAsThePointersAskIsWonWithItsStepsInTheTablesOrder) {
    const auto log = Play(ReadFile(SCRIPT));
    EXPECT_EQ(Events("tutor_"), BATTLE_TUTORIAL_EVENTS);
    EXPECT_EQ(Results(), std::vector<std::string>{"win"});
    const auto stored = Stored();
    for (const auto& step : BATTLE_TUTORIAL_STEPS) EXPECT_EQ(stored.count(step) ? stored.at(step) : 0, 1) << step;
    EXPECT_EQ(stored.count("WEAPON_COLLECTION_BUTTON") ? stored.at("WEAPON_COLLECTION_BUTTON") : 0, 0)
        << "no feature before the tutorial battle's result";
}

// The game left in the middle of the tutorial battle: the battle is gone, so its tutorial starts over
// from the first speech and is won all the same.
TEST_F(NewcomerSession, ALeftTutorialBattleStartsOverAndIsWon) {
    const auto script = ReadFile(SCRIPT);
    const auto restart = script.find("#> restart");
    ASSERT_NE(restart, std::string::npos);
    Play(script.substr(0, restart) + "quit\n");
    EXPECT_EQ(Stored().at("Current_"), 7) << "left at the bomb's pointer";

    std::string again = script;
    again.erase(again.find("tap AcceptButton\n"), std::string("tap AcceptButton\n").size()); // answered once
    Play(again);
    auto events = Events("tutor_");
    const std::vector<std::string> firstRun(events.begin(), events.begin() + 12); // up to the bomb's pointer
    EXPECT_EQ(firstRun, std::vector<std::string>(BATTLE_TUTORIAL_EVENTS.begin(), BATTLE_TUTORIAL_EVENTS.begin() + 12));
    EXPECT_EQ(std::vector<std::string>(events.begin() + 12, events.end()), BATTLE_TUTORIAL_EVENTS);
    EXPECT_EQ(Results(), std::vector<std::string>{"win"});
}
