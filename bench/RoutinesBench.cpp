#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

using namespace engine;

namespace {

constexpr int ROUTINES = 1000;

struct Host : Component {};

Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

Routine EverySeconds(float seconds) {
    for (;;) co_await WaitForSeconds(seconds);
}

// One frame of an engine whose routines all wait; `make` gives each routine.
template <class Make>
void RunFrames(benchmark::State& state, Make make) {
    Engine eng;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    const auto count = state.range(0);
    for (int i = 0; i < count; ++i) host->StartRoutine(make());
    eng.Step();
    for (auto _ : state) eng.Step();
    state.SetItemsProcessed(state.iterations() * count);
}

// Every routine resumes and waits again each frame.
void FrameWithRoutinesWaitingForTheNextFrame(benchmark::State& state) {
    RunFrames(state, [] { return EveryFrame(); });
}

// Every routine waits a long time: each frame only asks whether the wait is over.
void FrameWithRoutinesWaitingForSeconds(benchmark::State& state) {
    RunFrames(state, [] { return EverySeconds(1000.0f); });
}

// Waits of 0.1 s at 60 frames per second: a sixth of the routines resume in each frame.
void FrameWithRoutinesWaitingForShortSeconds(benchmark::State& state) {
    RunFrames(state, [] { return EverySeconds(0.1f); });
}

} // namespace

BENCHMARK(FrameWithRoutinesWaitingForTheNextFrame)->Arg(0)->Arg(ROUTINES);
BENCHMARK(FrameWithRoutinesWaitingForSeconds)->Arg(ROUTINES);
BENCHMARK(FrameWithRoutinesWaitingForShortSeconds)->Arg(ROUTINES);
