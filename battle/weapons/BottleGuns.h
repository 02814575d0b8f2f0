#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/weapons/LongDistanceWeaponBase.h"

namespace engine {
class ParticleSystem;
}

namespace App::Battle {

class Projectile;

// The bottle damage of both bottle guns: the card's attack value over 5, rounded half away from zero.
int64_t BottleDamage(float attackValue);

// The bottle machine gun: its clip's "ShootBottle" events fire pooled bottles from its muzzles, (16, 3.6)
// for the player's gun and (−16, 3.6) for the enemy's, at 0.65 scale, with the muzzle flash.
class BottleMachineGun final : public LongDistanceWeaponBase {
public:
    // Template data.
    engine::GameObject* bottle = nullptr;      // only its rotation is used
    std::vector<engine::GameObject*> parents;  // the muzzles
    engine::ParticleSystem* _system = nullptr; // the muzzle flash

    // A muzzle outside the list is logged and ignored (the template's clip is wrong).
    void ShootBottle(int index);
    void PlayParticle();
    void StopParticle();
    int64_t GetDamage() const { return BottleDamage(AttackValue()); }

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// The test-tube gun: its "ShootBottle" events fire pooled bottles up and forward, each muzzle a little
// shorter than the one before (ChangingForceXValue).
class TubeGun final : public LongDistanceWeaponBase {
public:
    // Template data.
    engine::GameObject* _bottle = nullptr;    // only its local rotation is used
    std::vector<engine::GameObject*> parents; // the muzzles
    Projectile* Bottle = nullptr;             // the bottle fired last

    void ShootBottle(int index);
    int64_t GetDamage() const { return BottleDamage(AttackValue()); }
    // 1.5 − 0.1 × index.
    static float ChangingForceXValue(int index) { return 1.5f - 0.1f * static_cast<float>(index); }

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// Reads a bottle gun's template data: the equipment base's, then "muzzles" (each [x, y], made as children
// "Muzzle<i>"), and the bottle's look and the muzzle flash as children. A "ShootBottle" event naming a muzzle
// that does not exist is a data error.
void ReadBottleGunData(const nlohmann::json& data, BottleMachineGun& gun);
void ReadBottleGunData(const nlohmann::json& data, TubeGun& gun);

} // namespace App::Battle
