#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "battle/effects/EffectPool.h"
#include "battle/water/MetaballParticleClass.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "battle/water/WaterTemplates.h"
#include "battle/water/WaterUsedWeaponBase.h"
#include "core/SignalDeclarations.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/container/Scopes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "garage/WeaponSetup.h"

// Every allocation of the process is counted, so a fight can tell how many it made. (GCC sees the
// replaced operators inlined next to the library's and takes malloc and free for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace App::Battle;
using App::SetupsScript::WeaponType;

constexpr float FIGHT_SECONDS = 3.75f;
constexpr float BATH_X = 3.5f;
const WeaponType GUNS[] = {WeaponType::BLASTER, WeaponType::WATER_FOUNTAIN, WeaponType::RIFLE};

// Two baths facing each other, each with its three water guns, which fire all at once every fight.
struct Volley {
    engine::Engine eng;
    std::vector<WaterUsedWeaponBase*> guns;
    int peak = 0;

    Volley() {
        auto& bus = engine::Scopes::Project().InstallSignalBus();
        App::Signals::DeclareAllSignals(bus);
        RegisterEffectTemplates(engine::Templates::Get());
        RegisterWaterTemplates(engine::Templates::Get());
        engine::Templates::Get().Instantiate(EffectPool::TEMPLATE);
        const auto& weapons = engine::Settings::Load<App::SetupsScript::WeaponSetup>();
        for (bool player : {true, false}) {
            const float side = player ? -1.0f : 1.0f;
            Box(player ? "Player" : "Enemy", {side * BATH_X, 0}, {2.4f, 1.2f}, "Bath");
            Box(player ? "Player" : "Enemy", {side * BATH_X, 0.7f}, {2.4f, 0.2f}, "WaterSurface");
            // The enemy's bath is mirrored, and its guns with it.
            auto* holder = engine::GameObject::Create(player ? "PlayerGuns" : "EnemyGuns");
            holder->GetTransform().SetPosition({side * BATH_X, 0.8f});
            holder->GetTransform().SetLocalScale({player ? 1.0f : -1.0f, 1, 1});
            float offset = -0.6f;
            for (auto kind : GUNS) {
                auto* gun = engine::Scopes::OfActiveScene().Instantiate<WaterUsedWeaponBase>(
                    weapons.Require(kind).WeaponObject, holder);
                gun->GetTransform().SetLocalPosition({offset, 0, 0});
                offset += 0.6f;
                gun->Setup(weapons.Require(kind), 3, nullptr);
                gun->SetupCollision(player);
                guns.push_back(gun);
            }
        }
        Box("Default", {0, -3}, {20, 1}, "Floor"); // droplets that miss fall onto the floor
        eng.Step();
    }

    static void Box(const char* layer, engine::Vector2 at, engine::Vector2 size, const char* tag) {
        auto* box = engine::GameObject::Create(tag);
        box->SetLayer(engine::LayerMask::NameToLayer(layer));
        box->SetTag(tag);
        box->GetTransform().SetPosition(at);
        box->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    }

    int InFlight() const {
        int count = 0;
        for (auto* gun : guns)
            for (auto* spawner : gun->waterSpawner)
                for (auto* object : spawner->WaterDropsObjects)
                    if (object->GetComponent<MetaballParticleClass>()->Active()) ++count;
        return count;
    }

    // One fight: every gun starts, the fight's time passes, every gun stops. Returns the fixed steps run.
    int Fight() {
        for (auto* gun : guns) gun->StartAction();
        const int before = static_cast<int>(eng.GetTime().FixedTime() / eng.GetTime().FixedDeltaTime() + 0.5);
        const int frames = static_cast<int>(FIGHT_SECONDS * 60);
        for (int i = 0; i < frames; ++i) {
            eng.Step();
            if (i % 6 == 0) peak = std::max(peak, InFlight());
        }
        for (auto* gun : guns) gun->StopAction();
        return static_cast<int>(eng.GetTime().FixedTime() / eng.GetTime().FixedDeltaTime() + 0.5) - before;
    }
};

// The engine's frames during fights of the two volleys, per physics step (components' fixed steps, the
// physics step, contacts, and the frames' other work), with the allocations of a fight after the first.
void BM_WaterVolleyPerPhysicsStep(benchmark::State& state) {
    Volley volley;
    volley.Fight(); // the droplets are built by the first shot
    long allocations = 0;
    int fights = 0;
    int allocatingFights = 0; // those that met more splashes or contacts at once than any fight before
    int steps = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        const int run = volley.Fight();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long made = g_allocations.load() - before;
        allocations += made;
        if (made > 0) ++allocatingFights;
        ++fights;
        steps += run;
        state.SetIterationTime(seconds / run);
    }
    state.counters["peak_droplets"] = volley.peak;
    state.counters["allocs_per_fight"] = static_cast<double>(allocations) / fights;
    state.counters["allocating_fights"] = allocatingFights;
    state.counters["steps_per_fight"] = static_cast<double>(steps) / fights;
}
BENCHMARK(BM_WaterVolleyPerPhysicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

// Box2D alone with the same circles: the droplets' count of bodies launched from the guns' places at the
// guns' speeds, each taken out at its first contact, the same baths and floor; per step.
void BM_RawBox2DVolleyPerStep(benchmark::State& state) {
    Volley volley; // for the count and the places only
    volley.Fight();
    const int count = volley.peak;
    b2World world({0, -9.81f});
    auto wall = [&](b2Vec2 at, b2Vec2 half) {
        b2BodyDef def;
        def.position = at;
        auto* body = world.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        body->CreateFixture(&shape, 0);
    };
    wall({-BATH_X, 0}, {1.2f, 0.6f});
    wall({BATH_X, 0}, {1.2f, 0.6f});
    wall({0, -3}, {10, 0.5f});
    struct Drop {
        b2Body* body;
        float side;
    };
    std::vector<Drop> drops;
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.enabled = false;
        auto* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.1f;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.filter.groupIndex = -1; // droplets never meet each other
        body->CreateFixture(&fixture);
        drops.push_back({body, i % 2 ? 1.0f : -1.0f});
    }
    const int stepsPerFight = static_cast<int>(FIGHT_SECONDS / 0.02f);
    for (auto _ : state) {
        for (size_t i = 0; i < drops.size(); ++i) {
            auto* body = drops[i].body;
            body->SetEnabled(true);
            body->SetTransform({drops[i].side * (BATH_X - 0.6f + 0.02f * (i % 30)), 1.0f}, 0);
            body->SetLinearVelocity({-drops[i].side * 5.5f, 5.5f});
        }
        const auto start = std::chrono::steady_clock::now();
        for (int s = 0; s < stepsPerFight; ++s) {
            world.Step(0.02f, engine::PhysicsWorld::VELOCITY_ITERATIONS, engine::PhysicsWorld::POSITION_ITERATIONS);
            for (auto* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
                if (!contact->IsTouching()) continue;
                for (auto* fixture : {contact->GetFixtureA(), contact->GetFixtureB()})
                    if (fixture->GetBody()->GetType() == b2_dynamicBody) fixture->GetBody()->SetEnabled(false);
            }
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               stepsPerFight);
    }
    state.counters["droplets"] = count;
}
BENCHMARK(BM_RawBox2DVolleyPerStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace
