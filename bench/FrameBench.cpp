/*
 * Measures the engine's cost per frame for updating many small components, with items processed
 * counted in component updates.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::Get().DeltaTime(); }
};

// One frame of the host with 1,000 active components updated.
void BM_FrameWith1000Components(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    // One step before timing keeps the new components' first-frame work out of the measurement.
    eng.Step();
    for (auto _ : state) eng.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Components);

} // namespace
