#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int BALLS = 200;

// Counts the contact calls of its ball, so that every step delivers to a handler.
struct Toucher : Component, ICollisionEnter2DHandler, ICollisionStay2DHandler, ICollisionExit2DHandler {
    int calls = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++calls; }
    void OnCollisionStay2D(const Collision2D&) override { ++calls; }
    void OnCollisionExit2D(const Collision2D&) override { ++calls; }
};

void Wall(Vector2 at, Vector2 size) {
    auto* wall = GameObject::Create("wall");
    wall->GetTransform().SetPosition(at);
    wall->AddComponent<BoxCollider2D>()->SetSize(size);
}

// 200 balls of radius 0.25 dropped into a box 5 wide, left to settle into a pile.
struct Pile {
    Engine eng;
    PhysicsWorld* world;

    explicit Pile(bool allowSleep) {
        Wall({0, -0.5f}, {6, 1});
        Wall({-3, 5}, {1, 12});
        Wall({3, 5}, {1, 12});
        for (int i = 0; i < BALLS; ++i) {
            auto* ball = GameObject::Create("ball");
            ball->GetTransform().SetPosition({-2.3f + 0.5f * (i % 10) + 0.05f * (i / 10 % 2), 0.3f + 0.55f * (i / 10)});
            ball->AddComponent<Rigidbody2D>();
            ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
            ball->AddComponent<Toucher>();
        }
        world = PhysicsModule::Get().WorldOf(&SceneManager::Get().ActiveScene());
        world->Box2D().SetAllowSleeping(allowSleep);
        eng.RunSeconds(5);
        // Settled; a pile this size can take half a minute more to fall asleep by itself.
        if (allowSleep)
            for (auto* body = world->Box2D().GetBodyList(); body; body = body->GetNext()) body->SetAwake(false);
    }
};

void Report(benchmark::State& state, Pile& pile) {
    int touching = 0;
    for (auto* contact = pile.world->Box2D().GetContactList(); contact; contact = contact->GetNext())
        touching += contact->IsTouching();
    state.counters["touching"] = touching;
    int awake = 0;
    for (auto* body = pile.world->Box2D().GetBodyList(); body; body = body->GetNext()) awake += body->IsAwake();
    state.counters["awake"] = awake;
}

// The engine's fixed step of physics: sync in, Box2D's step, sync out, contact calls.
void BM_PhysicsStepAwakePile(benchmark::State& state) {
    Pile pile(false);
    auto& physics = PhysicsModule::Get();
    for (auto _ : state) physics.FixedStep();
    Report(state, pile);
}
BENCHMARK(BM_PhysicsStepAwakePile)->Unit(benchmark::kMicrosecond);

// Box2D's step alone on the same pile, for the engine's share of the above.
void BM_Box2DStepAwakePile(benchmark::State& state) {
    Pile pile(false);
    for (auto _ : state)
        pile.world->Box2D().Step(0.02f, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
    Report(state, pile);
}
BENCHMARK(BM_Box2DStepAwakePile)->Unit(benchmark::kMicrosecond);

// The pile at rest, its bodies asleep: no stays are delivered.
void BM_PhysicsStepRestingPile(benchmark::State& state) {
    Pile pile(true);
    auto& physics = PhysicsModule::Get();
    for (auto _ : state) physics.FixedStep();
    Report(state, pile);
}
BENCHMARK(BM_PhysicsStepRestingPile)->Unit(benchmark::kMicrosecond);

} // namespace
