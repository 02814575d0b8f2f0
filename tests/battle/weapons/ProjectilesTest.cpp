/*
 * Checks how bottles and catapult stones are launched, hit, and are put away, using real weapon
 * items in the fixture's scene. A test mounts a gun, steps the engine and fires by calling the
 * method itself; the shot then flies under the physics, or a contact is handed straight to its
 * trigger handler. Bottles and splash effects come from the scene's shared effect pool, so tests
 * compare free counts with a baseline taken before firing. The catapult's stone is outside the
 * bottle pool and is destroyed when its lifetime ends.
 */
#include "tests/battle/weapons/WeaponsWorld.h"

#include <nlohmann/json.hpp>

#include "battle/weapons/BottleGuns.h"
#include "battle/weapons/Catapult.h"
#include "battle/weapons/Projectile.h"
#include "battle/weapons/Umbrella.h"
#include "engine/Log.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/DataFile.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "garage/CardCharactaristicsUtils.h"

namespace weapons_test {
namespace {

// Expected damage is looked up by level in the card characteristics, so these checks follow the
// attack values instead of repeating them.
int64_t Attack(WeaponType kind, int level) {
    return App::SetupsScript::CardCharactaristicsUtils().GetAttackValueByLevel(level, kind);
}

class ProjectilesTest : public WeaponsWorld {
protected:
    EffectPool& Pools() { return EffectPool::Instance(); }
    // The bottles out of the pool, in flight.
    std::vector<Projectile*> Flying() {
        // The isActive filter is what leaves out bottles that were already put away. A catapult
        // stone is a Projectile too, so an active one can also be listed.
        std::vector<Projectile*> out;
        for (auto* p : engine::GameObject::FindObjectsOfType<Projectile>())
            if (p->isActive) out.push_back(p);
        return out;
    }
    // Velocity times mass gives back the launch impulse only while no physics step has run since
    // the shot; after that gravity has changed the velocity.
    static engine::Vector2 Impulse(const Projectile& p) { return p.rb->Velocity() * p.rb->Mass(); }
};

TEST(BottleDamage, IsTheAttackOverFiveRoundedHalfAwayFromZero) {
    // 22 / 5 = 4.4 rounds down to 4, while 23 / 5 = 4.6 rounds up to 5. The 12.5 case tells the
    // rounding modes apart: half-to-even would turn 2.5 into 2, not 3.
    EXPECT_EQ(BottleDamage(22), 4);
    EXPECT_EQ(BottleDamage(23), 5);
    EXPECT_EQ(BottleDamage(30), 6);
    EXPECT_EQ(BottleDamage(12.5f), 3); // 2.5 goes up
}

TEST_F(ProjectilesTest, TheGunsLaunchWithTheirImpulsesMirroredForTheEnemy) {
    struct Case {
        WeaponType kind;
        bool isPlayer;
        // Index into the gun's muzzles; the catapult has none to choose, so its cases carry -1,
        // which is not used for firing.
        int muzzle;
        engine::Vector2 impulse;
    };
    // The enemy's shot has the x impulse negated and the same y. For the test tube gun x also
    // drops by 0.65 per muzzle: 9.75, 9.1, then 8.45 for muzzle 2.
    for (const Case& c : {Case{WeaponType::BOTTLE_MACHINE_GUN, true, 0, {16, 3.6f}},
                          Case{WeaponType::BOTTLE_MACHINE_GUN, false, 1, {-16, 3.6f}},
                          Case{WeaponType::TEST_TUBE_GUN, true, 0, {9.75f, 7.475f}},
                          Case{WeaponType::TEST_TUBE_GUN, true, 1, {9.1f, 7.475f}},
                          Case{WeaponType::TEST_TUBE_GUN, false, 2, {-8.45f, 7.475f}},
                          Case{WeaponType::CATAPULT, true, -1, {8.5f, 20.825f}},
                          Case{WeaponType::CATAPULT, false, -1, {-8.5f, 20.825f}}}) {
        SCOPED_TRACE(engine::EnumName(c.kind) + (c.isPlayer ? " player " : " enemy ") + std::to_string(c.muzzle));
        auto* gun = Item(c.kind, 1, c.isPlayer);
        engine.Step();
        // Stays null for the two bottle guns, whose shot is then taken from Flying(); the catapult
        // branch sets it from the stone it holds.
        Projectile* shot = nullptr;
        if (auto* machineGun = gun->GetComponent<BottleMachineGun>()) {
            machineGun->ShootBottle(c.muzzle);
            EXPECT_EQ(Flying().back()->GetTransform().LocalScale(), engine::Vector3::One() * 0.65f);
            EXPECT_EQ(Flying().back()->damage, BottleDamage(static_cast<float>(Attack(c.kind, 1))));
        } else if (auto* tubeGun = gun->GetComponent<TubeGun>()) {
            tubeGun->ShootBottle(c.muzzle);
            EXPECT_EQ(tubeGun->Bottle, Flying().back());
        } else {
            auto* catapult = gun->GetComponent<Catapult>();
            catapult->EventOfAnimation();
            shot = catapult->catapultBomb->GetComponent<Projectile>();
            EXPECT_EQ(shot->damage, Attack(c.kind, 1)); // the whole attack value
        }
        if (!shot) shot = Flying().back();
        // Read before the engine steps again, so gravity has not yet bent the launch values.
        EXPECT_NEAR(Impulse(*shot).x, c.impulse.x, 1e-3f);
        EXPECT_NEAR(Impulse(*shot).y, c.impulse.y, 1e-3f);
        EXPECT_EQ(shot->Owner().Layer(),
                  engine::LayerMask::NameToLayer(c.isPlayer ? "ProjectilePlayer" : "ProjectileEnemy"));
        engine::GameObject::Destroy(gun->GetGameObject());
        // Flying().back() is this case's own shot only if nothing is left in the air from the case
        // before, so every shot is put away here. The step afterwards lets the gun's destruction
        // take effect.
        for (auto* p : Flying()) p->Effect({0, 0}, nullptr, false); // put away
        engine.Step();
    }
}

TEST_F(ProjectilesTest, ABottleOnTheBathDamagesAndOnTheWaterOnlySplashesAndBothGoBack) {
    auto enemy = MakeFighter(false, {3, 0});
    // A static body keeps the bath in place when the bottle strikes it.
    enemy.body->SetBodyType(engine::RigidbodyType2D::STATIC);
    WaterSurface({0, -3});
    auto* gun = Item<BottleMachineGun>(WeaponType::BOTTLE_GUN, 0, true, {0, 0.2f});
    engine.Step();
    auto& bottles = Pools().GetBottle();
    auto& onVorr = Pools().GetEffectSolidWithVorr();
    auto& onWater = Pools().GetEffectSolidWithWater();
    // Baselines for the three pools, so the checks hold whatever number of objects each pool
    // starts with.
    const int bottlesFree = bottles.FreeCount(), vorrFree = onVorr.FreeCount(), waterFree = onWater.FreeCount();

    gun->ShootBottle(0);
    engine.RunSeconds(0.5f); // 16/1.5 m/s: it reaches the bath
    ASSERT_EQ(enemy.hits->hits.size(), 1u);
    // 22 / 5 = 4.4, rounded to 4.
    EXPECT_EQ(enemy.hits->hits[0].damage, 4); // BOTTLE_GUN's 22 over 5
    EXPECT_FALSE(enemy.hits->hits[0].closeDamage);
    EXPECT_EQ(bottles.FreeCount(), bottlesFree); // back at once
    EXPECT_EQ(onVorr.FreeCount(), vorrFree - 1); // shown for a second
    engine.RunSeconds(1.1f);
    EXPECT_EQ(onVorr.FreeCount(), vorrFree);

    // An enemy gun fires towards negative x while the bath stands at x = 3, so the water strip at
    // y = -3 is the first thing this bottle can meet. The strip spans x from -20 to 20, wide
    // enough for about 12 units of flight in 1.1 s.
    Item<BottleMachineGun>(WeaponType::BOTTLE_GUN, 0, false, {0, 0.2f})->ShootBottle(0); // away from the bath
    engine.RunSeconds(1.5f); // it falls into the water after about 1.1 s
    EXPECT_EQ(enemy.hits->hits.size(), 1u);
    EXPECT_EQ(onWater.FreeCount(), waterFree - 1);
    EXPECT_EQ(bottles.FreeCount(), bottlesFree);
    engine.RunSeconds(1.1f);
    EXPECT_EQ(onWater.FreeCount(), waterFree);
    EXPECT_EQ(onVorr.FreeCount(), vorrFree);
}

TEST_F(ProjectilesTest, AReusedBottleFliesWithItsOwnColliderAndAnOpaqueSpriteAgain) {
    // A bottle with a solid collider, as a template may make it.
    auto* object = engine::GameObject::Create("SolidBottle");
    object->AddComponent<engine::Rigidbody2D>();
    object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    object->AddComponent<engine::SpriteRenderer>();
    auto* bottle = object->AddComponent<Projectile>();
    engine.Step();
    bottle->Setup({1, 0, 0}, 5, 0, 3);
    auto* wall = Wall({1, 0}, {0.2f, 0.2f});
    // The handler is called directly, so the hit happens at once, without waiting for the physics
    // to find the contact.
    bottle->OnTriggerEnter2D(*wall->GetComponent<engine::Collider2D>()); // a hit
    EXPECT_TRUE(bottle->colliderTr->IsTrigger());
    EXPECT_EQ(bottle->_renderer->color.a, 1); // given back opaque
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(bottle->rb->Simulated());

    bottle->Setup({1, 0.5f, 0}, 4, 0, 3);          // taken from the pool again
    EXPECT_FALSE(bottle->colliderTr->IsTrigger()); // its later contacts are solid ones again
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(bottle->rb->Simulated());
    // The impulse is the direction times the force, with no normalising: {1, 0.5} times 4 gives 4
    // and 2. Had the first flight's impulse of 5 survived, x would read 9.
    EXPECT_NEAR(bottle->rb->Velocity().x * bottle->rb->Mass(), 4, 1e-3f); // nothing left of the last flight
    EXPECT_NEAR(bottle->rb->Velocity().y * bottle->rb->Mass(), 2, 1e-3f);
}

TEST_F(ProjectilesTest, TwoContactsInOneStepPutABottleAwayOnce) {
    auto* gun = Item<TubeGun>(WeaponType::TEST_TUBE_GUN, 0, true);
    engine.Step();
    auto& bottles = Pools().GetBottle();
    const int free = bottles.FreeCount();
    gun->ShootBottle(0);
    auto enemy = MakeFighter(false, {3, 0});
    auto* wall = Wall({1, 0}, {0.2f, 0.2f});
    gun->Bottle->OnTriggerEnter2D(*enemy.box);
    // The first contact already put the bottle away, so this second one must do nothing. A second
    // return would leave the free count above its baseline.
    gun->Bottle->OnTriggerEnter2D(*wall->GetComponent<engine::Collider2D>());
    EXPECT_EQ(enemy.hits->hits.size(), 1u);
    EXPECT_EQ(bottles.FreeCount(), free);
}

TEST_F(ProjectilesTest, AShotThatMeetsNothingEndsAfterItsLifetime) {
    auto* gun = Item<BottleMachineGun>(WeaponType::BOTTLE_MACHINE_GUN, 0, true);
    auto* catapult = Item<Catapult>(WeaponType::CATAPULT, 0, true);
    engine.Step();
    const int free = Pools().GetBottle().FreeCount();
    gun->ShootBottle(0);
    catapult->EventOfAnimation();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> stone = catapult->catapultBomb;
    // The two checks bracket the lifetime: at 9.5 s both shots still exist, at 10.5 s the bottle
    // is back in its pool and the stone is gone.
    engine.RunSeconds(9.5f);
    EXPECT_EQ(Pools().GetBottle().FreeCount(), free - 1);
    EXPECT_TRUE(stone);
    engine.RunSeconds(1);
    EXPECT_EQ(Pools().GetBottle().FreeCount(), free);
    EXPECT_FALSE(stone);
}

TEST_F(ProjectilesTest, AStoneBouncesOffTheOpenUmbrellaPassesTheClosedOneAndSplashesIntoItsOwnPool) {
    // Without gravity, any vertical speed the stone gains must come from the umbrella.
    engine::Physics2D::SetGravity({0, 0});
    auto* catapult = Item<Catapult>(WeaponType::CATAPULT, 0, true, {0, 0});
    auto* umbrella = Item<Umbrella>(WeaponType::UMBRELLA, 0, false, {1, 0});
    auto enemy = MakeFighter(false, {8, 0});
    engine.Step();
    auto& onWater = Pools().GetEffectSolidWithWater();
    auto& onVorr = Pools().GetEffectSolidWithVorr();
    const int waterFree = onWater.FreeCount(), vorrFree = onVorr.FreeCount();

    // Closed: the shield is off, the stone flies through.
    catapult->EventOfAnimation();
    auto* stone = catapult->catapultBomb->GetComponent<CatapultBomb>();
    // Replaces the launch velocity with a level one: 10 units/s for 0.3 s carries the stone about
    // 3 units, past the umbrella at x = 1 but short of the bath, whose near edge is at 6.8.
    stone->rb->SetVelocity({10, 0});
    engine.RunSeconds(0.3f);
    EXPECT_GT(stone->GetTransform().Position().x, 2);
    EXPECT_EQ(stone->rb->Velocity().y, 0);
    engine::GameObject::Destroy(stone->GetGameObject());

    umbrella->BeforeRound(); // open
    catapult->EventOfAnimation();
    stone = catapult->catapultBomb->GetComponent<CatapultBomb>();
    stone->rb->SetVelocity({10, 0});
    engine.RunSeconds(0.2f);
    EXPECT_GT(stone->rb->Velocity().y, 0); // pushed up
    EXPECT_TRUE(stone->isActive);          // no effect, no damage
    EXPECT_EQ(onVorr.FreeCount(), vorrFree);
    EXPECT_EQ(umbrella->_skeletonAnimation->CurrentAnimation(0), "deformation");

    auto* water = WaterSurface({0, -10});
    // The strip lies far below the stone's path, so the contact is passed in by hand. The stone
    // still splashes because the bounce left it active.
    stone->OnTriggerEnter2D(*water->GetComponent<engine::Collider2D>());
    EXPECT_EQ(onWater.FreeCount(), waterFree - 1);
    engine.RunSeconds(1.1f);
    EXPECT_EQ(onWater.FreeCount(), waterFree); // the splash went back to the water pool
    // Both counts matter: a splash returned to the wrong pool would leave the water pool one short
    // and this one with one too many.
    EXPECT_EQ(onVorr.FreeCount(), vorrFree);
    EXPECT_TRUE(enemy.hits->hits.empty());
}

TEST_F(ProjectilesTest, AMuzzleOutsideTheListIsATemplateErrorAndIgnoredWhenCalled) {
    // The template lists two muzzles, so 0 and 1 are valid; 2 is just past the end and -1 just
    // before the start.
    for (int muzzle : {2, -1}) {
        const auto data = nlohmann::json::parse(R"({"type": "TEST_TUBE_GUN", "state": "UNTIL_MOVING",
            "actionType": "ATTACK_LONG_DISTANCE", "muzzles": [[0, 0], [0, 0.1]],
            "clips": [{"name": "shoot", "length": 1, "events": [{"time": 0.1, "function": "ShootBottle", "int": )" +
                                                std::to_string(muzzle) + "}]}]}");
        const std::string name = "Test/BadGun" + std::to_string(muzzle);
        engine::Templates::Get().Register(name, [data](engine::GameObject& root, const nlohmann::json&) {
            ReadBottleGunData(data, *root.AddComponent<TubeGun>());
        });
        // Registering the template only stores the builder; the data is read, and the error
        // thrown, when a copy is instantiated.
        EXPECT_THROW(engine::Templates::Get().Instantiate(name), engine::DataError) << muzzle;
    }

    auto* gun = Item<TubeGun>(WeaponType::TEST_TUBE_GUN, 0, true);
    engine::Log::Capture capture;
    gun->ShootBottle(3);
    gun->ShootBottle(-1);
    // Bottle would hold the last shot, so null shows that neither call launched one.
    EXPECT_EQ(gun->Bottle, nullptr);
    EXPECT_TRUE(capture.Contains("ShootBottle(3) on"));
}

} // namespace
} // namespace weapons_test
