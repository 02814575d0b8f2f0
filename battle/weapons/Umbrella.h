#pragma once
#include "battle/equipment/EquipmentBase.h"
#include "engine/physics/Collision2D.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SkeletonAnimation;
} // namespace engine

namespace App::Battle {

// The umbrella, a defence item: it opens at the start of every fight (its shield collider on), stands in the
// way of the other side's shots, deforms when a catapult stone touches it, and shakes and closes at the end of
// each round (collider off). It listens to the fight's start and the round's end, not to the preparing event.
class Umbrella final : public EquipmentBase, public engine::ITriggerEnter2DHandler {
public:
    static constexpr float RAISE = 0.1f;

    // Template data.
    engine::SkeletonAnimation* _skeletonAnimation = nullptr;
    engine::ParticleSystem* _effect = nullptr; // its object shows while the umbrella closes
    engine::ParticleSystem* smoke = nullptr;   // plays as it opens
    engine::Collider2D* _collider2D = nullptr; // the shield
    bool isUmbrellaOpen = false;

    // Whether the object is (a part of) a copy of the umbrella template.
    static bool IsUmbrella(const engine::GameObject& object);

    void EnableCollider(bool enable) override;
    // Keeps the side only.
    void SetupCollision(bool isPlayer) override { this->isPlayer = isPlayer; }
    // Clears the tracks and fades the umbrella out over 1 s.
    void StopAnimation() override;
    // Keeps the card's view and level and listens to BeforePreparingState and ResettingWeaponEvent.
    void Setup(const SetupsScript::WeaponView& view, int level, Fastener* weaponFastener) override;
    void ResetWeapons() override;
    // The start of a fight: the base pre-start; a closed umbrella opens.
    void BeforeRound();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // Raised by 0.1, on the side's defence layer, and the base pre-start.
    void Start() override;

private:
    void Play(const char* animation);
};

} // namespace App::Battle
