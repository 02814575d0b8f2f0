/*
 * Runs the game in a real X window and checks that mouse clicks and the close box work, and that
 * drawing does not alter what the game logs or stores. The first test lays the start screen out in
 * its own process to learn where to click, then drives a separate game process and at last starts
 * the game again on the folder that process wrote. The second test replays one script without and
 * with a window and compares logs and databases. Without an X display both are skipped.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "core/IDataService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/container/Scopes.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Screen.h"
#include "startup/Game.h"
#include "tests/app/VorrelProcess.h"
#include "tests/app/XDisplay.h"

using namespace std::chrono_literals;

namespace {

// The layout computed here and the --size given to the game must agree, or the clicks would land
// beside the button.
constexpr int WIDTH = 1280, HEIGHT = 720;

// Where a player finds the accept button in a window of that size: the first start laid out here.
engine::Vector2 AcceptButtonInWindow() {
    // This engine ends with the function, before the game process is started and before the test
    // builds another engine of its own.
    engine::Engine eng;
    engine::Screen::Get().SetSize(WIDTH, HEIGHT);
    CodeBase::Infrastructure::StartGame();
    eng.RunSeconds(1);
    const auto centre = engine::PointerDriver::CenterOf(*engine::GameObject::Find("AcceptButton"));
    // For example, a centre 100 above the bottom edge is 720 - 100 = 620 below the top.
    return {centre.x, HEIGHT - centre.y}; // the window counts from its top
}

// Text already written counts at once, as the whole output is read again on each pass. If the game
// ends early, the wait still runs to its limit.
bool AwaitOutput(apptest::VorrelProcess& game, const std::string& text, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (game.Out().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

} // namespace

TEST(Window, APlayerAcceptsWithTheMouseAndTheCloseBoxStopsTheGameWithTheStoreWritten) {
    if (!apptest::HasXDisplay()) GTEST_SKIP() << "needs an X display: ctest runs it under xvfb-run";
    const auto accept = AcceptButtonInWindow();
    // Declared before the game, so it is destroyed after it. When an ASSERT leaves the test early,
    // the process is killed first and its folder removed second.
    apptest::TempFolder data;
    apptest::VorrelProcess game({"--window", "--size", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT),
                                 "--data-dir", data.Path().string()});
    const auto window = apptest::FindXWindow("Vorrel", 60);
    ASSERT_TRUE(window) << game.Out();
    // A player waits for the view to open, then clicks; a slow machine may need a second click.
    bool started = false;
    // Up to three tries, each with two seconds before the click and ten after it. The output is
    // kept from the start, so a late answer to the first click still ends the second try.
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        std::this_thread::sleep_for(2s);
        ASSERT_TRUE(apptest::ClickInXWindow(*window, static_cast<int>(accept.x), static_cast<int>(accept.y)));
        started = AwaitOutput(game, "[ZELTO] ____ INITIALIZE", 10s);
    }
    ASSERT_TRUE(started) << "start-up goes on after the click\n" << game.Out();
    ASSERT_TRUE(AwaitOutput(game, "BattleGameState", 60s)) << game.Out();

    ASSERT_TRUE(apptest::PressCloseBox(*window));
    // A status of 0 means the game ended by itself; a signal would give 128 plus its number. The
    // store is opened below only after this wait, when the process can no longer write to it.
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_NE(game.Out().find("[vorrel] stopped after"), std::string::npos) << game.Out();

    // The next start finds the consent stored and asks nothing.
    engine::Engine::Settings settings;
    settings.dataFolder = data.Path().string();
    engine::Engine eng(settings);
    CodeBase::Infrastructure::StartGame();
    eng.Step();
    EXPECT_EQ(engine::GameObject::Find("AcceptButton"), nullptr);
    EXPECT_EQ(engine::Scopes::Project().Resolve<CodeBase::Infrastructure::IDataService>().GetLong("GDPR_ACCEPTED"), 1);
}

namespace {

// Every row of every table, as text, table by table in name order.
std::vector<std::string> StoredRows(const std::filesystem::path& database) {
    // A database that cannot be opened gives one line with its path instead of rows, so the
    // failure shows up in the comparison.
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return {"cannot open " + database.string()};
    }
    std::vector<std::string> tables;
    sqlite3_exec(
        db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
        [](void* out, int, char** values, char**) {
            // Returning 0 lets sqlite3_exec go on to the next row; another value would stop it.
            static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
            return 0;
        },
        &tables, nullptr);
    for (const auto& table : tables) {
        const std::string query = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
        sqlite3_exec(
            db, query.c_str(),
            [](void* out, int columns, char** values, char**) {
                std::string row;
                // A null column arrives as a null pointer, which std::string must not be given. A
                // row of 7 and null becomes "7|NULL|".
                for (int i = 0; i < columns; ++i) row += std::string(values[i] ? values[i] : "NULL") + "|";
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &rows, nullptr);
        // The name closes each table's rows, so an empty table still leaves a line and a row that
        // moved to another table makes a difference.
        rows.push_back("-- " + table);
    }
    sqlite3_close(db);
    return rows;
}

// The log without the lines that name the run's own folder or files.
std::vector<std::string> GameLog(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);)
        if (line.find("[vorrel] data folder") == std::string::npos) lines.push_back(line);
    return lines;
}

} // namespace

TEST(Window, DrawingChangesNothingAWindowedRunWritesWhatAHeadlessOneDoes) {
    if (!apptest::HasXDisplay()) GTEST_SKIP() << "needs an X display: ctest runs it under xvfb-run";
    const std::string script = std::string(VORREL_SOURCE_DIR) + "/data/scripts/first-start.txt";
    // Both runs get the same script, seed and start time, which leaves the window as the only
    // intended difference.
    const std::vector<std::string> replay = {"--script", script,         "--seed",
                                             "4242",     "--start-time", "2026-12-26T12:00:00Z"};
    apptest::TempFolder headless, windowed;
    auto run = [&](const apptest::TempFolder& folder, bool window) {
        std::vector<std::string> args = replay;
        args.insert(args.end(), {"--data-dir", folder.Path().string()});
        if (window) args.push_back("--window");
        std::string out, err;
        EXPECT_EQ(apptest::RunVorrel(args, &out, &err), 0) << err;
        return out;
    };
    const auto headlessLog = GameLog(run(headless, false));
    const auto windowedLog = GameLog(run(windowed, true));
    EXPECT_GT(headlessLog.size(), 20u);
    EXPECT_EQ(windowedLog, headlessLog);
    const auto rows = StoredRows(headless / "vorrel.db");
    // Keeps the comparison below from passing on two empty databases.
    EXPECT_GT(rows.size(), 10u);
    EXPECT_EQ(StoredRows(windowed / "vorrel.db"), rows);
}
