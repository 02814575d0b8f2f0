#pragma once
#include <vector>

#include "battle/equipment/EquipmentBase.h"

namespace App::Battle {

class Pluvik2D_Spawner;

// A water gun: it plays its clips, fires its spawners from the shoot clip's "Shoot" events and tells each
// spawner the damage it carries. Whatever UseWeapon is asked, the gun starts.
class WaterUsedWeaponBase : public EquipmentBase {
public:
    std::vector<Pluvik2D_Spawner*> waterSpawner;  // in the order the shoot clip's events name them
    std::vector<engine::GameObject*> shootEffect; // muzzle effects, shown while shooting

    void UseWeapon(bool isAttack) override;
    // The shoot clip only: each shot plays the sound.
    void StartAction() override;
    // A shot: index < 0 every spawner and every effect; otherwise that spawner and the first effect.
    // An index outside the lists is logged and ignored (the template's clip is wrong).
    void Shoot(int index);
    // The base stop, then every spawner stops and the effects hide.
    void StopAction() override;
    virtual void StopEffect();
    // The base set-up, then the spawners' objects go to "ProjectilePlayer" or "ProjectileEnemy".
    void SetupCollision(bool isPlayer) override;
    // The card's attack value for the template's kind, shared evenly among the spawners (no rounding).
    float GetOneWaterSpawnerDamage() const;

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// Reads a water gun's template data: the base's, then "spawners" (each a spawner's data, made as children
// named "Spawner<i>" at their "position" with their "rotation") and "shootEffects" (a count of effect
// children). A "Shoot" event naming a spawner that does not exist, or an effect when there is none, is a
// data error.
void ReadWaterGunData(const nlohmann::json& data, WaterUsedWeaponBase& gun);

} // namespace App::Battle
