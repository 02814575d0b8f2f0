/*
 * Fires water guns in a running engine and counts what their droplets do: how many are in flight,
 * what they hit and for how much, and when they can be used again. A typical test builds a gun
 * from a template, puts a wall or water surface in its path, steps the engine once, starts the gun
 * and lets simulated time pass before it reads the wall's hit log. Spawner fields such as the
 * lifetime are changed before the shot. A spawner keeps a fixed set of droplets and switches them
 * active and inactive, so several tests shoot twice to see landed ones taken again.
 */
#include "tests/battle/water/WaterWorld.h"

#include "battle/water/Blaster.h"
#include "battle/water/ResizeQuadEffectController.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace water_test {
namespace {

class DropletsTest : public WaterWorld {
protected:
    // The player's BLASTER at the origin, shooting right and up; level 0: attack 18, six droplets of 3.
    WaterUsedWeaponBase* Blaster() { return Gun("Weapons/BLASTER", WeaponType::BLASTER, 0, true); }
    // A wall to the right that every droplet of the blaster reaches.
    HitLog* Wall() { return Bath({3, 0}, {1, 20}); }
};

TEST_F(DropletsTest, ADropletCarriesItsSpawnersShareOfTheGunsAttackRoundedHalfAwayFromZero) {
    // Attack 30 is split twice, and only the second split is rounded. 30 / 3 = 10 per spawner, and
    // 10 / 20 = 0.5 rounds to 1 while 10 / 25 = 0.4 rounds to 0. 30 / 4 stays 7.5, and 7.5 / 5 =
    // 1.5 rounds to 2. A spawner with no drops gives 0 instead of dividing by zero.
    struct Case {
        int spawners;
        int dropCount;
        float perSpawner;
        float perDroplet;
    };
    // RIFLE at level 0 has attack 30.
    for (const Case c : {Case{3, 20, 10, 1}, Case{3, 25, 10, 0}, Case{4, 5, 7.5f, 2}, Case{1, 0, 30, 0}}) {
        auto* object = engine::GameObject::Create("gun");
        // The gun is put together by hand, not from a template, so that the number of spawners can
        // differ from case to case. Both links are needed: the gun counts its spawners, and a
        // spawner asks its gun for its share.
        auto* gun = object->AddComponent<App::Battle::Blaster>();
        gun->type = WeaponType::RIFLE;
        gun->Setup(Weapons().Require(WeaponType::RIFLE), 0, nullptr);
        for (int i = 0; i < c.spawners; ++i) {
            auto* spawner = engine::GameObject::Create("spawner", object)->AddComponent<Pluvik2D_Spawner>();
            spawner->DropCount = c.dropCount;
            spawner->EquipmentBase = gun;
            gun->waterSpawner.push_back(spawner);
        }
        SCOPED_TRACE(std::to_string(c.spawners) + " spawners of " + std::to_string(c.dropCount));
        EXPECT_FLOAT_EQ(gun->GetOneWaterSpawnerDamage(), c.perSpawner);
        EXPECT_FLOAT_EQ(gun->waterSpawner.front()->GetDamage(), c.perDroplet);
    }
}

TEST_F(DropletsTest, EachSpawnerShootsOncePerFightUntilTheGunStops) {
    auto* gun = Blaster();
    auto* wall = Wall();
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(2);
    // Fatal on failure, because front() below would be undefined on an empty log. Six droplets of
    // 3 make up the total of 18.
    ASSERT_EQ(wall->hits.size(), 6u);
    EXPECT_FLOAT_EQ(wall->Total(), 18);
    EXPECT_TRUE(wall->hits.front().needShake);
    EXPECT_FALSE(wall->hits.front().closeDamage);

    // The clip again in the same fight: the spawner is still marked spawning.
    gun->StartAction();
    engine.RunSeconds(2);
    EXPECT_EQ(wall->hits.size(), 6u);

    gun->StopAction();
    EXPECT_FALSE(gun->waterSpawner.front()->IsSpawning());
    gun->StartAction();
    engine.RunSeconds(2);
    // The log keeps adding up: six hits from the first shot and six from the one after StopAction,
    // which cleared the spawning mark.
    EXPECT_EQ(wall->hits.size(), 12u);
    // The same six droplets, reused.
    EXPECT_EQ(gun->waterSpawner.front()->AllBallsCount(), 6);
}

TEST_F(DropletsTest, TheEmissionSkipsDropletsInFlightAndTakesThemOnceTheyLand) {
    auto* gun = Blaster();
    auto& spawner = *gun->waterSpawner.front();
    // Creates the droplets ahead of the shot, so that one of them can be put in flight by hand
    // before Spawn() runs.
    spawner.SetupParticles(false);
    engine.Step();
    // Droplet 1 is still in the air far away from an earlier shot.
    auto* early = Droplet(spawner, 1);
    early->GetTransform().SetPosition({-40, 40});
    // With a lifetime of -1 and no gravity the droplet stays where it was put for as long as the
    // test needs it.
    early->LifeTime = -1;
    early->Active(true);
    early->RB()->SetGravityScale(0);

    spawner.Spawn();
    engine.RunSeconds(0.5f);
    // Five droplets of this shot plus the early one. The shot still lacks its sixth, so the
    // spawner keeps looking for a free droplet.
    EXPECT_EQ(InFlight(spawner), 6);
    EXPECT_FLOAT_EQ(early->GetTransform().Position().x, -40); // passed over
    EXPECT_TRUE(spawner.IsSpawning());

    early->Active(false); // it lands: the next pass emits it, the sixth of this shot
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(early->Active());
    // Being near the spawner again, and no longer at (-40, 40), shows that the droplet was emitted
    // anew and not just switched on.
    EXPECT_LT(engine::Vector2::Distance(early->GetTransform().Position().XY(), spawner.GetTransform().Position().XY()),
              1);

    // The shot is complete: a droplet landing now stays down.
    engine.RunSeconds(0.1f);
    Droplet(spawner, 0)->Active(false);
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(Droplet(spawner, 0)->Active());
    for (size_t i = 0; i < 6; ++i) // frame calls only in flight
        EXPECT_EQ(Droplet(spawner, i)->Enabled(), Droplet(spawner, i)->Active()) << "droplet " << i;
}

TEST_F(DropletsTest, TheImmediateModeReleasesEveryDropletNotInFlightAtOnce) {
    auto* gun = Gun("Weapons/WATER_FOUNTAIN", WeaponType::WATER_FOUNTAIN, 0, true);
    auto& spawner = *gun->waterSpawner.front();
    engine.Step();
    spawner.Spawn();
    // No engine time passes between Spawn() and this count, so the five droplets must leave inside
    // the call itself.
    EXPECT_EQ(InFlight(spawner), 5);
    EXPECT_TRUE(spawner.IsSpawning());
    for (size_t i = 0; i < 5; ++i) { // spread sideways within 1.2, velocity from initSpeed
        const auto offset = Droplet(spawner, i)->GetTransform().Position() - spawner.GetTransform().Position();
        EXPECT_LE(offset.Magnitude(), 1.3f);
        EXPECT_GT(Droplet(spawner, i)->RB()->Velocity().x, 4.5f);
    }
    // One droplet is free and four are in flight. The second Spawn() takes the free one although
    // the spawner is already spawning, which brings the count back to five.
    Droplet(spawner, 2)->Active(false);
    spawner.Spawn();
    EXPECT_EQ(InFlight(spawner), 5);
}

TEST_F(DropletsTest, ADropletWhoseLifetimeEndsInTheAirVanishesWithoutSplashOrDamage) {
    auto* gun = Blaster();
    // Too short for a droplet to reach the wall at x = 30, so the lifetime is what ends the
    // flight.
    gun->waterSpawner.front()->LifeTime = 0.2f;
    auto* far = Bath({30, 0}, {1, 20});
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(1.2f);
    EXPECT_EQ(InFlight(*gun->waterSpawner.front()), 0);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(EffectPool::Instance().GetEffectWithVorrPool().FreeCount(), EffectPool::INITIAL_CAPACITY); // no splash
}

TEST_F(DropletsTest, ADropletWithoutALifetimeThatLeavesTheArenaEndsAfterTheFlightLimit) {
    auto* gun = Blaster();
    auto& spawner = *gun->waterSpawner.front();
    spawner.LifeTime = 0;     // unlimited
    spawner.GravityScale = 0; // off into the void
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(2);
    EXPECT_EQ(InFlight(spawner), 6);
    // The six left within the first two seconds, so after this further wait even the last of them
    // is older than the limit.
    engine.RunSeconds(MetaballParticleClass::MAX_FLIGHT_SECONDS);
    EXPECT_EQ(InFlight(spawner), 0);
    // So the next fight's shot finds all six again.
    gun->StopAction();
    gun->StartAction();
    engine.RunSeconds(1);
    EXPECT_EQ(InFlight(spawner), 6);
}

TEST_F(DropletsTest, OnTheWaterSurfaceADropletSplashesWithoutDamage) {
    auto* gun = Blaster();
    WaterSurface({3, 0}, {1, 20});
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(0.8f);
    auto& pools = EffectPool::Instance();
    // The surface lies on the same layer as a bath and differs by its tag, so the two pools show
    // which kind of landing was chosen: the water pool has lent out effects, the other is still
    // full.
    EXPECT_GT(pools.GetEffectWithWaterPool().Made(), 0);
    EXPECT_LT(pools.GetEffectWithWaterPool().FreeCount(), EffectPool::INITIAL_CAPACITY); // splashes showing
    EXPECT_EQ(pools.GetEffectWithVorrPool().FreeCount(), EffectPool::INITIAL_CAPACITY);
    engine.RunSeconds(1);
    EXPECT_EQ(pools.GetEffectWithWaterPool().FreeCount(), EffectPool::INITIAL_CAPACITY); // back after 0.35 s
    EXPECT_EQ(InFlight(*gun->waterSpawner.front()), 0);
}

TEST_F(DropletsTest, WithoutAPlacedEffectPoolDropletsStillLandAndHit) {
    // Removes the pool that the fixture placed. The step lets the destruction finish before a gun
    // is made, and the capture starts early enough to catch the message about missing templates.
    engine::GameObject::Destroy(&EffectPool::Instance().Owner());
    engine.Step();
    engine::Log::Capture capture;
    auto* gun = Blaster();
    auto* wall = Wall();
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(2);
    EXPECT_EQ(wall->hits.size(), 6u);
    EXPECT_TRUE(capture.Contains("has no templates; no effects are shown"));
}

TEST_F(DropletsTest, ShowerDropletsCountAsCloseDamage) {
    auto* gun = Gun("Weapons/SHOWER", WeaponType::SHOWER, 0, true);
    auto* wall = Bath({1.5f, 0}, {1, 20});
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(1.5f);
    ASSERT_FALSE(wall->hits.empty());
    for (const auto& hit : wall->hits) EXPECT_TRUE(hit.closeDamage);
    EXPECT_FLOAT_EQ(wall->hits.front().damage, 3); // attack 30 over 2 spawners of 5
}

// The droplets outlive their gun under their holder: one in flight when the gun leaves still lands and hits,
// and no droplet reads the gone gun.
TEST_F(DropletsTest, DropletsInFlightWhenTheirGunLeavesLandWithoutReadingIt) {
    auto* gun = Gun("Weapons/SHOWER", WeaponType::SHOWER, 0, true);
    auto* wall = Bath({1.5f, 0}, {1, 20});
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(0.15f);
    // Collected while the gun still exists, since the droplets are reached through its spawners.
    // Ref handles turn null if their object is destroyed, so the check at the end can tell a
    // living droplet from a dead one without touching freed memory.
    std::vector<engine::Ref<MetaballParticleClass>> droplets;
    for (auto* spawner : gun->waterSpawner)
        for (size_t i = 0; i < spawner->WaterDropsObjects.size(); ++i) droplets.emplace_back(Droplet(*spawner, i));
    const size_t before = wall->hits.size();
    engine::GameObject::Destroy(gun->GetGameObject());
    engine.RunSeconds(1.5f);
    EXPECT_GT(wall->hits.size(), before) << "the droplets in flight still land";
    for (auto& droplet : droplets) {
        ASSERT_TRUE(droplet);
        EXPECT_EQ(droplet->Weapon(), nullptr);
    }
}

// The scene's render quad spans the droplets of every gun in flight, and of a gun that has left.
TEST_F(DropletsTest, EveryDropletInFlightReportsToTheScenesRenderQuad) {
    auto* quad = engine::GameObject::Create("Quad")->AddComponent<ResizeQuadEffectController>();
    auto* right = Blaster();
    auto* left = Gun("Weapons/BLASTER", WeaponType::BLASTER, 0, true, {-10, 0});
    engine.Step();
    right->StartAction();
    left->StartAction();
    engine.RunSeconds(0.4f); // every droplet has left, none has gone 4 units
    // The bounds are cleared first, so only droplets reporting during the next 0.05 s count. The
    // left gun's droplets lie between x = -10 and -6, the right gun's start at 0: a minimum below
    // -6 needs the former, a maximum above -4 the latter.
    const auto spanned = [&] {
        quad->ResetBounds();
        engine.RunSeconds(0.05f);
        return quad->HasBounds() && quad->Min().x < -6 && quad->Max().x > -4;
    };
    EXPECT_TRUE(spanned());
    engine::GameObject::Destroy(right->GetGameObject());
    engine.Step();
    EXPECT_TRUE(spanned()) << "the droplets of a gun that left report too";
}

TEST_F(DropletsTest, TheScenesRenderQuadIsTheOneOnAnActiveObject) {
    EXPECT_EQ(ResizeQuadEffectController::Find(), nullptr);
    auto* holder = engine::GameObject::Create("Quad");
    holder->SetActive(false);
    auto* quad = holder->AddComponent<ResizeQuadEffectController>();
    EXPECT_EQ(ResizeQuadEffectController::Find(), nullptr) << "on an inactive object";
    holder->SetActive(true);
    EXPECT_EQ(ResizeQuadEffectController::Find(), quad);
    holder->SetActive(false);
    EXPECT_EQ(ResizeQuadEffectController::Find(), nullptr);
    holder->SetActive(true);
    // Destroys the component alone. Its object stays active, so Find() must follow the component's
    // own end and not just the state of the object.
    engine::GameObject::Destroy(quad);
    engine.Step();
    EXPECT_EQ(ResizeQuadEffectController::Find(), nullptr);
    auto* next = engine::GameObject::Create("Quad")->AddComponent<ResizeQuadEffectController>();
    EXPECT_EQ(ResizeQuadEffectController::Find(), next);
}

TEST_F(DropletsTest, DropletsOfTheSameSideNeverMeetTheirOwnBath) {
    auto* gun = Blaster();
    // Covers -1 to 2 on both axes, so the droplets start inside it and must cross it to reach the
    // wall, whose near side is at x = 2.5. Six hits on the wall show that none was lost on the
    // way.
    auto* own = Bath({0.5f, 0.5f}, {3, 3}, "Player"); // around the gun
    auto* enemy = Wall();
    engine.Step();
    gun->StartAction();
    engine.RunSeconds(2);
    EXPECT_TRUE(own->hits.empty());
    EXPECT_EQ(enemy->hits.size(), 6u);
    EXPECT_EQ(Droplet(*gun->waterSpawner.front(), 0)->Owner().Layer(), engine::LayerMask::NameToLayer("waterPlayer"));
}

} // namespace
} // namespace water_test
