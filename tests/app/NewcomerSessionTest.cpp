#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/TutorialStepType.h"
#include "engine/Enum.h"
#include "foundation/data/SqliteDatabase.h"
#include "tests/app/VorrelProcess.h"

using apptest::ReadFile;
using apptest::RunVorrel;
using apptest::TempFolder;

namespace {

const std::string SCRIPT = std::string(VORREL_SOURCE_DIR) + "/data/scripts/newcomer-session.txt";
// The seed and start time the script's battle after the tutorial is played for (scripts/run-game.sh reads
// them too).
const std::string OPTIONS = std::string(VORREL_SOURCE_DIR) + "/data/scripts/newcomer-session.options";

// The battle tutorial's analytics, in the order a newcomer who follows the pointers sends them.
const std::vector<std::string> BATTLE_TUTORIAL_EVENTS = {
    "tutor_game_start",
    "tutor_game_dialog-1_start",
    "tutor_game_dialog-1_complete",
    "tutor_game_weapon-1_start",
    "tutor_game_weapon-1_complete",
    "tutor_game_mana_start",
    "tutor_game_mana_complete",
    "tutor_game_round-1_start",
    "tutor_game_round-1_complete",
    "tutor_game_dialog-2_start",
    "tutor_game_dialog-2_complete",
    "tutor_game_weapon-2_start",
    "tutor_game_weapon-2_complete",
    "tutor_game_dialog-3_start",
    "tutor_game_dialog-3_complete",
    "tutor_game_weapon-3_start",
    "tutor_game_weapon-3_complete",
    "tutor_game_round-2_start",
    "tutor_game_round-2_complete",
    "tutor_game_dialog-4_start",
    "tutor_game_dialog-4_complete",
    "tutor_game_weapon-4_start",
    "tutor_game_weapon-4_complete",
    "tutor_game_dialog-5_start",
    "tutor_game_dialog-5_complete",
    "tutor_game_weapon-5_start",
    "tutor_game_weapon-5_complete",
    "tutor_game_round-3_start",
    "tutor_game_round-3_complete",
    "tutor_game_dialog-6_start",
    "tutor_game_dialog-6_complete",
    "tutor_game_weapon-6_start",
    "tutor_game_weapon-6_complete",
    "tutor_game_round-4_start",
    "tutor_game_round-4_complete",
};

// Then the garage's part of the main tutorial, up to the fight button.
const std::vector<std::string> GARAGE_TUTORIAL_EVENTS = {
    "tutor_game_result_start",    "tutor_game_complete",
    "tutor_game_result_complete", "tutor_chest_start",
    "tutor_chest_dialog-1_start", "tutor_chest_dialog-1_complete",
    "tutor_chest_dialog-2_start", "tutor_chest_dialog-2_complete",
    "tutor_chest_open_start",     "tutor_chest_open_complete",
    "tutor_chest_complete",       "tutor_weapon_start",
    "tutor_weapon_button_start",  "tutor_weapon_button_complete",
    "tutor_weapon_dialog_start",  "tutor_weapon_dialog_complete",
    "tutor_weapon_change_start",  "tutor_weapon_change_complete",
    "tutor_weapon_auto_start",    "tutor_weapon_auto_complete",
    "tutor_weapon_complete",      "tutor_bath_button_start",
    "tutor_bath_start",           "tutor_bath_button_complete",
    "tutor_bath_dialog_start",    "tutor_bath_dialog_complete",
    "tutor_bath_change_start",    "tutor_bath_change_complete",
    "tutor_bath_complete",        "tutor_game_button_start",
    "tutor_game_button_complete",
};

// After a won battle: the second chest, then the first merge (a duplicate card from that chest).
const std::vector<std::string> SECOND_CHEST_EVENTS = {
    "tutor_new_chest_start",         "tutor_new_chest_dialog_start",     "tutor_new_chest_dialog_complete",
    "tutor_new_chest_pointer_start", "tutor_new_chest_pointer_complete", "tutor_new_chest_open_start",
    "tutor_new_chest_open_complete", "tutor_new_chest_complete",
};
const std::vector<std::string> MERGE_EVENTS = {
    "tutor_merge_start",
    "tutor_merge_dialog-1_start",
    "tutor_merge_dialog-1_complete",
    "tutor_merge_button_start",
    "tutor_merge_button_complete",
    "tutor_merge_dialog-2_start",
    "tutor_merge_dialog-2_complete",
    "tutor_merge_card-1_start",
    "tutor_merge_card-1_complete",
    "tutor_merge_card-2_start",
    "tutor_merge_complete",
    "tutor_merge_card-2_complete",
};
// A third battle won opens the boss: its speech, then the arrows on the boss button and in the pass.
const std::vector<std::string> BOSS_EVENTS = {
    "tutor_boss_start",
    "tutor_boss_dialog_start",
    "tutor_boss_dialog_complete",
    "tutor_boss_button_start",
};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
std::vector<std::string> WholeSession() {
    return Joined(
        Joined(Joined(Joined(BATTLE_TUTORIAL_EVENTS, GARAGE_TUTORIAL_EVENTS), SECOND_CHEST_EVENTS), MERGE_EVENTS),
        BOSS_EVENTS);
}

// The steps those events complete, stored as done under their names.
const std::vector<std::string> BATTLE_TUTORIAL_STEPS = {
    "SHOOT_HIM",
    "SHOOT_POINTER",
    "MANA_HELP",
    "READY_BUTTON_HELP",
    "BOMB_HELP",
    "BOMB_HELP_POINTER",
    "BRUSH_HELP",
    "BRUSH_HELP_POINTER",
    "READY_BUTTON_HELP_2",
    "UMBRELLA_HELPER",
    "UMBRELLA_HELP_POINTER",
    "HEALING_HELPER",
    "HEALING_HELP_POINTER",
    "READY_BUTTON_HELP_3",
    "MINA_HELPER",
    "MINA_HELP_POINTER",
    "READY_BUTTON_HELP_4",
};
const std::vector<std::string> GARAGE_TUTORIAL_STEPS = {
    "BATTLE_TUTORIAL_END",
    "AFTER_WIN",
    "FIRST_CHEST",
    "OPEN_CHEST",
    "MOVE_TO_GARAGE",
    "EQUIP_PREBATTLE",
    "FIRST_WEAPON_POINTER",
    "AUTO_BUILD_HELP",
    "AUTO_BUILD_POINTER_HELP",
    "CLOSE_WEAPON_COLLECTION_DIALOG_POINTER_HELP",
    "MOVE_TO_BATH_COLLECTION_DIALOG",
    "EQUIP_BATH_HELP",
    "FIRST_BATH_POINTER",
    "CLOSE_BATH_COLLECTION_DIALOG_POINTER_HELP",
    "RANDOM_BATTLE_POINTER_HELP",
};
const std::vector<std::string> LATER_TUTORIAL_STEPS = {
    "TAKE_CHEST_HELP",      "TAKE_CHEST_POINTER_HELP", "OPEN_CHEST_POINTER_HELP", "MERGE",     "MERGE_OPEN_DIALOG",
    "MERGE_IN_DIALOG_HELP", "MERGE_POINTER_1",         "MERGE_POINTER_2",         "BOSS_OPEN",
};

// The script cut at its restart marks of `kind`: the part before each mark, with the step stored there.
struct Part {
    std::string script;
    std::string step; // named by the mark that ends the part; empty for the last
};
std::vector<Part> Parts(const std::string& script, const std::string& kind) {
    const std::string mark = "#> restart " + kind + ": ";
    std::vector<Part> parts(1);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(mark, 0) == 0) {
            parts.back().step = line.substr(mark.size());
            parts.push_back({"wait 6\n", ""}); // the game starting again
            continue;
        }
        parts.back().script += line + "\n";
    }
    return parts;
}

class NewcomerSession : public ::testing::Test {
protected:
    // Plays `script` on the data folder; the log.
    std::string Play(const std::string& script) {
        const auto file = (_folder / "script.txt").string();
        std::ofstream(file) << script;
        std::vector<std::string> args{"--data-dir", Data(), "--script", file};
        std::istringstream options(ReadFile(OPTIONS));
        for (std::string word; options >> word;) args.push_back(word);
        std::string out;
        EXPECT_EQ(RunVorrel(args, &out), 0) << out;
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

    int Rows(const std::string& table) const {
        Library::Data::SqliteDatabase database((_folder / "data" / "vorrel.db").string());
        return static_cast<int>(
            std::get<int64_t>(database.Query("SELECT COUNT(*) FROM \"" + table + "\"").at(0).at(0)));
    }

    TempFolder _folder;
};

} // namespace

TEST_F(NewcomerSession, TheTutorialPlayedAsThePointersAskEndsInItsStepsAndEventsInTheTablesOrder) {
    const auto log = Play(ReadFile(SCRIPT));
    EXPECT_EQ(Events("tutor_"), WholeSession());
    EXPECT_EQ(Events("game_start"), std::vector<std::string>(2, "game_start")) << "the battles after the tutorial";
    EXPECT_EQ(Results(), std::vector<std::string>(2, "win"))
        << "only those battles report their ends (the tutorial battle's win page does not)";
    const auto merged = log.rfind("equipment_merge");
    ASSERT_NE(merged, std::string::npos) << "the two equal cards merged";
    const auto garage = log.rfind("States.GameLoopState");
    EXPECT_NE(garage, std::string::npos);
    EXPECT_LT(log.rfind("States.BattleGameState"), garage) << "the session ends in the garage";
    auto stored = Stored();
    for (const auto& step : Joined(Joined(BATTLE_TUTORIAL_STEPS, GARAGE_TUTORIAL_STEPS), LATER_TUTORIAL_STEPS))
        EXPECT_EQ(stored[step], 1) << step;
    EXPECT_EQ(stored["Current_"], static_cast<int64_t>(App::Tutorial::TutorialStepType::BOSS_BUTTON_POINTER))
        << "the arrow waits on the boss's step in the pass";
    EXPECT_EQ(stored["BATTLES_COUNT"], 3) << "the tutorial battle and two more won";
    for (const auto* feature : {"WEAPON_COLLECTION_BUTTON", "AUTO_BUILD_BUTTON", "BATH_COLLECTION_BUTTON", "FIGHT",
                                "BATTLE_PASS", "ACHIEVEMENTS", "MERGE", "MERGE_TUTOR_END"})
        EXPECT_EQ(stored[feature], 1) << feature << " unlocked on the way";
}

// The game left in the garage at several points of the tutorial: started again, it resumes at the
// step it was left at, with every card, and the session goes on to its end as if never left.
TEST_F(NewcomerSession, LeftInTheGarageTheTutorialResumesWhereItWasWithEveryCard) {
    // Up to the battle after the tutorial: a restarted run's randomness draws that battle's hands apart.
    const auto script = ReadFile(SCRIPT);
    const auto tutorialOver = script.find("#> the main tutorial over");
    ASSERT_NE(tutorialOver, std::string::npos);
    const auto parts = Parts(script.substr(0, tutorialOver), "in the garage");
    ASSERT_EQ(parts.size(), 4u);
    int cards = -1;
    for (const auto& part : parts) {
        if (cards >= 0) {
            EXPECT_EQ(Rows("CardInfo") + Rows("BattleCardInfo"), cards) << "no card lost";
        }
        Play(part.script + "quit\n");
        if (part.step.empty()) break;
        EXPECT_EQ(Stored()["Current_"],
                  static_cast<int64_t>(engine::ParseEnum<App::Tutorial::TutorialStepType>(part.step)));
        cards = Rows("CardInfo") + Rows("BattleCardInfo");
    }
    // A resumed step is shown again; every step is completed once, in the table's order.
    const auto completed = [](const std::vector<std::string>& events) {
        std::vector<std::string> names;
        for (const auto& name : events)
            if (name.size() > 9 && name.compare(name.size() - 9, 9, "_complete") == 0) names.push_back(name);
        return names;
    };
    EXPECT_EQ(completed(Events("tutor_")), completed(Joined(BATTLE_TUTORIAL_EVENTS, GARAGE_TUTORIAL_EVENTS)));
    auto stored = Stored();
    for (const auto& step : GARAGE_TUTORIAL_STEPS) EXPECT_EQ(stored[step], 1) << step;
    EXPECT_EQ(stored["Current_"], static_cast<int64_t>(App::Tutorial::TutorialStepType::MAIN_TUTORIAL_END));
    EXPECT_EQ(Rows("BattleCardInfo"), 9);
}

// The game left in the middle of the tutorial battle: the battle is gone, so its tutorial starts over
// from the first speech, is won all the same and the session goes on to the tutorial's end.
TEST_F(NewcomerSession, ALeftTutorialBattleStartsOverAndIsWon) {
    const auto script = ReadFile(SCRIPT);
    const auto restart = script.find("#> restart in the battle");
    ASSERT_NE(restart, std::string::npos);
    Play(script.substr(0, restart) + "quit\n");
    EXPECT_EQ(Stored().at("Current_"), 7) << "left at the bomb's pointer";

    std::string again = script.substr(0, script.find("#> the main tutorial over")) + "quit\n";
    again.erase(again.find("tap AcceptButton\n"), std::string("tap AcceptButton\n").size()); // answered once
    Play(again);
    auto events = Events("tutor_");
    const std::vector<std::string> firstRun(events.begin(), events.begin() + 12); // up to the bomb's pointer
    EXPECT_EQ(firstRun, std::vector<std::string>(BATTLE_TUTORIAL_EVENTS.begin(), BATTLE_TUTORIAL_EVENTS.begin() + 12));
    EXPECT_EQ(std::vector<std::string>(events.begin() + 12, events.end()),
              Joined(BATTLE_TUTORIAL_EVENTS, GARAGE_TUTORIAL_EVENTS));
}

// The game left between the merge's two cards: started again, the merge tutorial starts over from its
// first speech, the card put in a merge place is back in the collection, and the merge is played again.
TEST_F(NewcomerSession, LeftDuringTheMergeItsTutorialStartsOverWithEveryCard) {
    const auto script = ReadFile(SCRIPT);
    const auto merge = script.find("#> the merge");
    const auto mergeOver = script.find("#> the merge over");
    const std::string mark = "#> restart during the merge: ";
    const auto restart = script.find(mark);
    ASSERT_NE(merge, std::string::npos);
    ASSERT_NE(restart, std::string::npos);
    ASSERT_NE(mergeOver, std::string::npos);
    Play(script.substr(0, restart) + "quit\n");
    const auto stepName = script.substr(restart + mark.size(), script.find('\n', restart) - restart - mark.size());
    EXPECT_EQ(Stored()["Current_"], static_cast<int64_t>(engine::ParseEnum<App::Tutorial::TutorialStepType>(stepName)));
    const int cards = Rows("CardInfo") + Rows("BattleCardInfo");

    // Again from the merge's first speech, with every step of it.
    auto again = script.substr(merge, mergeOver - merge) + "quit\n";
    again.erase(again.find(mark), again.find('\n', again.find(mark)) + 1 - again.find(mark));
    Play("wait 6\n" + again);
    EXPECT_EQ(Rows("CardInfo") + Rows("BattleCardInfo"), cards - 1) << "two equal cards became one, none lost";
    auto events = Events("tutor_merge");
    const std::vector<std::string> firstRun(MERGE_EVENTS.begin(), MERGE_EVENTS.begin() + 10); // up to card 2
    const std::vector<std::string> resumed(MERGE_EVENTS.begin() + 1, MERGE_EVENTS.end()); // "tutor_merge_start" once
    EXPECT_EQ(events, Joined(firstRun, resumed));
    auto stored = Stored();
    EXPECT_EQ(stored["MERGE_POINTER_2"], 1);
    EXPECT_EQ(stored["MERGE_TUTOR_END"], 1);
    EXPECT_EQ(stored["Current_"], static_cast<int64_t>(App::Tutorial::TutorialStepType::MERGE_TUTORIAL_END));
}
