/*
 * Keeps the side given at set-up and derives the projectile layer from it, so SetupCollision has
 * to run before ProjectileLayer.
 */
#include "battle/weapons/LongDistanceWeaponBase.h"

#include "engine/physics/LayerMask.h"

namespace App::Battle {

void LongDistanceWeaponBase::SetupCollision(bool isPlayer) {
    EquipmentBase::SetupCollision(isPlayer);
    this->isPlayer = isPlayer;
}

int LongDistanceWeaponBase::ProjectileLayer() const {
    return engine::LayerMask::NameToLayer(isPlayer ? "ProjectilePlayer" : "ProjectileEnemy");
}

} // namespace App::Battle
