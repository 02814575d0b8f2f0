#pragma once
#include "battle/equipment/EquipmentBase.h"

namespace App::Battle {

// A gun that throws physical projectiles (bottles, stones): the equipment base's set-up and collisions.
class LongDistanceWeaponBase : public EquipmentBase {
public:
    void SetupCollision(bool isPlayer) override;

protected:
    // "ProjectilePlayer" or "ProjectileEnemy" by side.
    int ProjectileLayer() const;
};

} // namespace App::Battle
