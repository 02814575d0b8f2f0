/*
 * Times the tween manager alone and inside whole engine frames, with 1,000 tweens as the common
 * load. Each benchmark makes its own engine first and its tweens after it. The first four set up
 * endless tweens once and step the engine before timing, so the load stays the same in each
 * iteration; the last one makes and finishes its tweens inside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace {

constexpr int TWEENS = 1000;

// One pass of the tween manager over 1,000 endless float tweens.
void BM_TweenPass1000Values(benchmark::State& state) {
    engine::Engine eng;
    std::vector<float> values(TWEENS);
    // The lambdas keep a reference to an element, so the vector gets its full size beforehand and
    // must not grow while the tweens run: a reallocation would leave them writing to freed memory.
    for (auto& v : values)
        engine::TweenValue<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 2)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    eng.Step();
    auto& tweens = engine::TweenManager::Get();
    for (auto _ : state) tweens.Update();
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPass1000Values);

// One pass over 1,000 endless moves of scene objects (guarded by their objects).
void BM_TweenPass1000Moves(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < TWEENS; ++i) {
        auto* object = engine::GameObject::Create("Mover");
        engine::TweenLocalPosition(object->GetTransform(), {5, 5, 0}, 2)->SetLoops(-1, engine::LoopType::Yoyo);
    }
    eng.Step();
    auto& tweens = engine::TweenManager::Get();
    for (auto _ : state) tweens.Update();
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPass1000Moves);

// One pass over 1,000 scale tweens in 250 endless sequences of 4.
void BM_TweenPass1000InSequences(benchmark::State& state) {
    engine::Engine eng;
    // 1000 / 4 gives 250 sequences, and each holds three scales and one rotation, so 250 * 4
    // matches the TWEENS items reported below.
    for (int i = 0; i < TWEENS / 4; ++i) {
        auto& t = engine::GameObject::Create("Pulse")->GetTransform();
        auto sequence = engine::MakeSequence();
        sequence->Append(engine::TweenScale(t, 1.2f, 0.5f))
            .Append(engine::TweenScale(t, 0.9f, 0.5f))
            .Join(engine::TweenLocalRotation(t, 10, 0.5f))
            .Append(engine::TweenScale(t, 1, 0.5f));
        sequence->SetLoops(-1);
    }
    eng.Step();
    auto& tweens = engine::TweenManager::Get();
    for (auto _ : state) tweens.Update();
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_TweenPass1000InSequences);

// A whole engine frame with 1,000 moves running.
void BM_FrameWith1000Moves(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < TWEENS; ++i) {
        auto* object = engine::GameObject::Create("Mover");
        engine::TweenLocalPosition(object->GetTransform(), {5, 5, 0}, 2)->SetLoops(-1, engine::LoopType::Yoyo);
    }
    eng.Step();
    // Step is timed here instead of TweenManager::Update, so the items per second include the
    // frame's other work.
    for (auto _ : state) eng.Step();
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_FrameWith1000Moves);

// Making 1,000 short tweens and playing them to their end.
void BM_Make1000ShortTweensAndPlayThemOut(benchmark::State& state) {
    engine::Engine eng;
    float value = 0;
    for (auto _ : state) {
        // At 60 frames per second, the 4 frames below last about 0.067 s, longer than a tween's
        // 0.05 s, so each batch ends before the next is made.
        for (int i = 0; i < TWEENS; ++i)
            engine::TweenValue<float>([&value] { return value; }, [&value](float x) { value = x; }, 1, 0.05f);
        eng.RunFrames(4);
    }
    state.SetItemsProcessed(state.iterations() * TWEENS);
}
BENCHMARK(BM_Make1000ShortTweensAndPlayThemOut);

} // namespace
