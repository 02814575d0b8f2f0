#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "core/CounterType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Screen.h"
#include "foundation/CounterUtility.h"
#include "startup/Game.h"
#include "tests/app/VorrelProcess.h"
#include "tests/app/XDisplay.h"
#include "tests/garage/ReturningPlayer.h"

using namespace std::chrono_literals;

namespace {

constexpr int WIDTH = 1280, HEIGHT = 720;

// The buttons a player presses to go from the garage into a battle, leave it in the second round's
// preparation and come back, in order, each with the seconds a player waits before it (the battle's
// curtain and first preparation; the first fight).
const std::vector<std::pair<std::string, float>> LOOP = {
    {"FightButton", 1},
    {"BoostersFight", 1},
    {"ReadyButton", 6},
    {"BackButton", 5},
    {"MainCanvas/ExitBattleDialog(Clone)/Panel/Exit", 1},
    {"BattleScene(Clone)/BattleCanvas/ResultScreen/Panel/FirstChestPage/OkButton", 3}};

engine::Engine::Settings PreparedPlayer(const std::filesystem::path& folder) {
    engine::Engine::Settings settings;
    settings.dataFolder = folder.string();
    GarageTest::PrepareReturningPlayer(settings, 6, 0);
    return settings;
}

// Where a player finds each button of the loop in a window of that size (from its top-left corner):
// the loop played here headless, each button read once it has settled, then tapped.
std::map<std::string, engine::Vector2> LoopButtonsInWindow(const engine::Engine::Settings& settings) {
    engine::Engine eng(settings);
    engine::Screen::Get().SetSize(WIDTH, HEIGHT);
    CodeBase::Infrastructure::StartGame();
    std::map<std::string, engine::Vector2> centres;
    for (const auto& [name, wait] : LOOP) {
        eng.RunSeconds(wait);
        engine::GameObject* button = nullptr;
        eng.RunUntil([&] { return (button = engine::HeadlessDriver::FindTarget(name)) != nullptr; }, 3600);
        if (!button) {
            ADD_FAILURE() << "no " << name;
            break;
        }
        const auto centre = engine::PointerDriver::CenterOf(*button);
        centres[name] = {centre.x, HEIGHT - centre.y};
        engine::HeadlessDriver(eng, engine::ParseDriverScript("tap " + name + "\n")).Run();
    }
    return centres;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

} // namespace

// The first loop with the mouse: from the garage into a battle, out of it through the leave dialog in
// the second round's preparation, the result page's ok, back in the garage; one loss stored.
TEST(Window, APlayerGoesFromTheGarageIntoABattleAndBackWithTheMouse) {
    if (!apptest::HasXDisplay()) GTEST_SKIP() << "needs an X display: ctest runs it under xvfb-run";
    apptest::TempFolder folders;
    const auto centres = LoopButtonsInWindow(PreparedPlayer(folders / "survey"));
    ASSERT_EQ(centres.size(), LOOP.size());
    const auto settings = PreparedPlayer(folders / "played");
    apptest::VorrelProcess game({"--window", "--size", std::to_string(WIDTH) + "x" + std::to_string(HEIGHT),
                                 "--data-dir", settings.dataFolder});
    const auto window = apptest::FindXWindow("Vorrel", 60);
    ASSERT_TRUE(window) << game.Out();

    // A player clicks once the view is there; a slow machine may need another click. Each click is
    // followed by what the game logs for it.
    auto await = [&](const std::string& text, size_t count, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (Count(game.Out(), text) >= count) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    };
    auto click = [&](const std::string& name) {
        const auto at = centres.at(name);
        return apptest::ClickInXWindow(*window, static_cast<int>(at.x), static_cast<int>(at.y));
    };
    auto clickUntil = [&](const std::vector<std::string>& names, const std::string& text) {
        const size_t before = Count(game.Out(), text);
        for (int attempt = 0; attempt < 4; ++attempt) {
            for (const auto& name : names) {
                std::this_thread::sleep_for(1500ms);
                if (!click(name)) return false;
            }
            if (await(text, before + 1, 15s)) return true;
        }
        return false;
    };
    constexpr const char* PREPARATION = "enter state :<color=green>  PlayerPreparingState";
    ASSERT_TRUE(await("GameLoopState", 1, 120s)) << game.Out();
    std::this_thread::sleep_for(4s); // the garage's intro
    ASSERT_TRUE(clickUntil({"FightButton", "BoostersFight"}, "BattleGameState")) << game.Out();
    ASSERT_TRUE(await(PREPARATION, 1, 60s)) << game.Out();
    ASSERT_TRUE(clickUntil({"ReadyButton"}, "enter state :<color=green>  FightingState")) << game.Out();
    ASSERT_TRUE(await(PREPARATION, 2, 60s)) << game.Out();
    ASSERT_TRUE(clickUntil({"BackButton", "MainCanvas/ExitBattleDialog(Clone)/Panel/Exit"}, "[AnalyticsSdk] game_end"))
        << game.Out();
    ASSERT_TRUE(
        clickUntil({"BattleScene(Clone)/BattleCanvas/ResultScreen/Panel/FirstChestPage/OkButton"}, "GameLoopState"))
        << game.Out();
    EXPECT_EQ(Count(game.Out(), "[AnalyticsSdk] game_end"), 1u);

    ASSERT_TRUE(apptest::PressCloseBox(*window));
    EXPECT_EQ(game.Wait(), 0) << game.Out();
    GarageTest::WithStore(settings, [](CodeBase::Infrastructure::SqlDataService& data) {
        EXPECT_EQ(data.GetVorrelData()->BattlesCountLoose, 1);
        EXPECT_EQ(data.GetVorrelData()->BattlesCountWin, 0);
    });
}
