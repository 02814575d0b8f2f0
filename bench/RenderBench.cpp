#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/driver/DriverScript.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/Screen.h"
#include "startup/Game.h"
#include "tests/garage/ReturningPlayer.h"

namespace {

// Draws the running frame again and again with the software renderer, as the window does each frame.
void DrawFrames(benchmark::State& state, int width, int height) {
    engine::OffscreenFrame frame(width, height);
    engine::FrameDrawer drawer(frame.Renderer());
    drawer.Draw(); // labels laid out once, as on a still screen
    for (auto _ : state) {
        drawer.Draw();
        SDL_RenderFlush(frame.Renderer());
    }
}

// Drawing one frame of the start screen (the curtain under the consent view) with the software
// renderer, the labels already laid out: the cost of a still frame in the window.
void BM_DrawStartScreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    engine::Engine eng;
    engine::Screen::Get().SetSize(width, height);
    CodeBase::Infrastructure::StartGame();
    eng.RunSeconds(1);
    DrawFrames(state, width, height);
}
BENCHMARK(BM_DrawStartScreen)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// A returning player in the garage, its intro over: the garage screen over its stage (the showcase
// bath, the chests); with range(2) the weapons dialog is open on it (a deck of 6 cards and 3 in the
// collection, each card a dozen images and labels).
void BM_DrawGarage(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const auto folder =
        std::filesystem::temp_directory_path() / ("vorrel-bench-garage-" + std::to_string(std::random_device()()));
    engine::Engine::Settings settings;
    settings.dataFolder = folder.string();
    GarageTest::PrepareReturningPlayer(settings, 6, 3);
    {
        engine::Engine eng(settings);
        engine::Screen::Get().SetSize(width, height);
        CodeBase::Infrastructure::StartGame();
        const bool inGarage = eng.RunUntil(
            [] {
                return engine::SceneManager::Get().ActiveScene().Name() == "Main" &&
                       engine::GameObject::Find("WeaponsButton");
            },
            600);
        if (!inGarage) {
            state.SkipWithError("the garage did not open");
        } else {
            eng.RunSeconds(6);
            if (state.range(2))
                engine::HeadlessDriver(eng, engine::ParseDriverScript("tap WeaponsButton\nwait 1\n")).Run();
            DrawFrames(state, width, height);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DrawGarage)
    ->ArgNames({"w", "h", "weapons"})
    ->Args({1280, 720, 0})
    ->Args({1920, 1080, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
