#include <gtest/gtest.h>

#include "tests/battle/weapons/LoadoutBattle.h"

#include "battle/water/Pluvik2D_Spawner.h"
#include "battle/water/WaterUsedWeaponBase.h"
#include "engine/physics/Rigidbody2D.h"

namespace loadout_test {
namespace {

// Every long-distance water gun of the catalogue, three of them on a side's long mounts, fired with both
// fighters at their start points (no close weapon, so neither charges): the water lands on the other bath, its
// droplets do not push that bath out of the way, and the other side's health falls by the droplets' damage.
TEST(WaterGunReachTest, EveryLongWaterGunOnEitherSideHitsTheOtherBathFromTheStartPoints) {
    struct Case {
        WeaponType kind;
        float share; // of the droplets that land on the other bath, at least
    };
    // The fountain sprays its droplets over a wide patch (the immediate mode's sideways spread).
    const Case cases[] = {{WeaponType::BLASTER, 1}, {WeaponType::RIFLE, 1}, {WeaponType::WATER_FOUNTAIN, 0.65f}};
    for (int side = 0; side < 2; ++side)
        for (const auto& c : cases) {
            SCOPED_TRACE(engine::EnumName(c.kind) + (side == 0 ? " of the player" : " of the enemy"));
            LoadoutBattle battle(1717);
            auto& shooter = *battle.Fighters()[side];
            auto& target = *battle.Fighters()[1 - side];
            battle.Play(1, [&](int) {
                battle.Equip(shooter, {c.kind, c.kind, c.kind}, 1);
                battle.Equip(target, {}, 1);
            });
            auto* targetObject = target.GetVorrelInfo().BathFastenersHandler->BathRigidbody()->GetGameObject();
            const float startX = target.GetVorrelInfo().BathFastenersHandler->BathRigidbody()->Position().x;
            const float health = LoadoutBattle::Health(target);
            int onTarget = 0, elsewhere = 0, emitted = 0;
            float damage = 0;
            for (auto* spawner : engine::GameObject::FindObjectsOfType<Pluvik2D_Spawner>()) {
                if (!spawner->EquipmentBase || spawner->EquipmentBase->IsPlayerWeapon() != (side == 0)) continue;
                damage = spawner->GetDamage();
                emitted += spawner->DropCount; // one shot of each spawner in the fight
                spawner->ContactEnterList.push_back([&](engine::GameObject*, engine::GameObject* other) {
                    ++(other == targetObject ? onTarget : elsewhere);
                });
            }
            ASSERT_EQ(emitted, 3 * (c.kind == WeaponType::WATER_FOUNTAIN ? 15 : c.kind == WeaponType::RIFLE ? 10 : 6));
            battle.world.engine.RunSeconds(3);
            const int shot = onTarget + elsewhere;
            EXPECT_EQ(shot, emitted) << "every droplet lands somewhere";
            EXPECT_GE(onTarget, c.share * shot) << onTarget << " of " << shot;
            EXPECT_NEAR(target.GetVorrelInfo().BathFastenersHandler->BathRigidbody()->Position().x, startX, 0.5f)
                << "the water does not shove the bath";
            EXPECT_GT(damage, 0);
            EXPECT_EQ(health - LoadoutBattle::Health(target), onTarget * damage);
        }
}

} // namespace
} // namespace loadout_test
