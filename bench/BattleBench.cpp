#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>

#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/battle/BattleTestWorld.h"
#include "tests/battle/weapons/LoadoutBattle.h"

namespace {

// Whole random battles played headless by the scripted player (ready every round, scripted hits),
// one after another in one run with the seed fixed. Reports game seconds per wall second.
void BM_WholeRandomBattle(benchmark::State& state) {
    BattleTest::World world(4242);
    double gameSeconds = 0;
    int battles = 0;
    for (auto _ : state) {
        App::Battle::BattleViewController::roundIndex() = 1;
        const float from = world.Now();
        world.Start();
        benchmark::DoNotOptimize(world.PlayToTheEnd());
        gameSeconds += world.Now() - from;
        world.factory.Cleanup();
        world.controller.reset();
        world.engine.Step();
        ++battles;
    }
    state.counters["game_s_per_battle"] = gameSeconds / battles;
    state.counters["game_x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRandomBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The battle scene during a fight (both baths swum in): one fixed step of the engine's physics.
void BM_BattlePhysicsStep(benchmark::State& state) {
    BattleTest::World world(4242);
    world.Start();
    world.engine.RunSeconds(2);
    auto& physics = engine::PhysicsModule::Get();
    for (auto _ : state) physics.FixedStep();
}
BENCHMARK(BM_BattlePhysicsStep)->Unit(benchmark::kMicrosecond);

// Box2D's own step of the same two bath bodies, built directly in a world of the same gravity.
void BM_BattleBodiesRawBox2DStep(benchmark::State& state) {
    BattleTest::World world(4242);
    world.Start();
    world.engine.RunSeconds(2);
    auto* engineWorld = engine::PhysicsModule::Get().WorldOf(&engine::SceneManager::Get().ActiveScene());
    b2World raw(engineWorld->Box2D().GetGravity());
    for (auto* fighter : {&world.Player(), &world.Enemy()}) {
        auto* body = fighter->GetVorrelInfo().BathFastenersHandler->BathRigidbody();
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {body->Position().x, body->Position().y};
        def.fixedRotation = true;
        def.gravityScale = body->GravityScale();
        auto* rawBody = raw.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(1.2f, 0.6f);
        rawBody->CreateFixture(&box, 1.0f);
        rawBody->SetLinearVelocity({fighter == &world.Player() ? 1.0f : -1.0f, 0});
    }
    for (auto _ : state)
        raw.Step(0.02f, engine::PhysicsWorld::VELOCITY_ITERATIONS, engine::PhysicsWorld::POSITION_ITERATIONS);
}
BENCHMARK(BM_BattleBodiesRawBox2DStep)->Unit(benchmark::kMicrosecond);

// Whole battles with a mixed loadout: for five rounds both sides play every weapon kind of the catalogue (three
// long guns, a close weapon, a defence item and a bomb a round), then the scripted player's hits end the battle
// with the weapons still mounted. An iteration plays the same fixed seeds, one battle each, so that every run
// measures the same battles whatever its iteration count. Reports game seconds per wall second.
constexpr uint32_t MIXED_FIRST_SEED = 4242;
constexpr int MIXED_SEEDS = 8;

void BM_MixedLoadoutBattle(benchmark::State& state) {
    double gameSeconds = 0;
    int battles = 0;
    for (auto _ : state) {
        for (int seed = 0; seed < MIXED_SEEDS; ++seed) {
            state.PauseTiming();
            auto battle = std::make_unique<loadout_test::LoadoutBattle>(MIXED_FIRST_SEED + seed);
            App::Battle::BattleViewController::roundIndex() = 1;
            state.ResumeTiming();
            const float from = battle->world.Now();
            battle->Play(static_cast<int>(loadout_test::DEFENCE.size()), [&](int round) { battle->EquipRound(round); });
            benchmark::DoNotOptimize(battle->world.PlayToTheEnd());
            gameSeconds += battle->world.Now() - from;
            ++battles;
            state.PauseTiming();
            battle.reset();
            state.ResumeTiming();
        }
    }
    state.counters["game_s_per_battle"] = gameSeconds / battles;
    state.counters["game_x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixedLoadoutBattle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The battle scene's physics step in a fight with the mixed loadout mounted on both sides and the shots in the air.
void BM_MixedLoadoutPhysicsStep(benchmark::State& state) {
    loadout_test::LoadoutBattle battle(4242);
    battle.Play(1, [&](int round) { battle.EquipRound(round); });
    battle.world.engine.RunSeconds(0.8f); // the guns have fired
    auto& physics = engine::PhysicsModule::Get();
    for (auto _ : state) physics.FixedStep();
}
BENCHMARK(BM_MixedLoadoutPhysicsStep)->Unit(benchmark::kMicrosecond);

} // namespace
