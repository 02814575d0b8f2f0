#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/ui/Screen.h"
#include "startup/Game.h"

namespace {

// Drawing one frame of the start screen (the curtain under the consent view) with the software
// renderer, the labels already laid out: the cost of a still frame in the window.
void BM_DrawStartScreen(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    engine::Engine eng;
    engine::Screen::Get().SetSize(width, height);
    CodeBase::Infrastructure::StartGame();
    eng.RunSeconds(1);
    engine::OffscreenFrame frame(width, height);
    engine::FrameDrawer drawer(frame.Renderer());
    drawer.Draw();
    for (auto _ : state) {
        drawer.Draw();
        SDL_RenderFlush(frame.Renderer());
    }
}
BENCHMARK(BM_DrawStartScreen)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

} // namespace
