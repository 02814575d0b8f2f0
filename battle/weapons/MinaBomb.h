#pragma once
#include <cstdint>
#include <string>

#include "battle/weapons/OneActionEquipmentBase.h"
#include "engine/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"

namespace engine {
class PolygonCollider2D;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

namespace App::Battle {

// The sea mine: thrown on the skeleton's "throw" event, it lands on the water surface and floats there
// bobbing (a static body), and explodes once, at its first solid contact: the card's attack value as a close
// hit with a push and a tilt of what it hit, or, when that takes no damage, it just vanishes. One that never
// reaches the water ends after its lifetime in the air; one afloat stays until the scene ends. Without a
// creature skeleton to throw it, it is thrown as it starts.
class MinaBomb final : public OneActionEquipmentBase,
                       public engine::ICollisionEnter2DHandler,
                       public engine::ITriggerEnter2DHandler {
public:
    static constexpr engine::Vector3 HAND_POSITION{-0.41f, 1.106f, 0};
    static constexpr float THROW_X = 202.5f, THROW_Y = 315;
    static constexpr float SPLASH_SECONDS = 0.3f, EXPLOSION_SECONDS = 1.5f;
    static constexpr float BOB_HEIGHT = 0.1f, BOB_SECONDS = 1;

    // Template data.
    std::string effect;     // template of the splash as it lands
    std::string explosions; // template of the explosion
    engine::SpriteRenderer* _renderer = nullptr;
    engine::PolygonCollider2D* _collider2D = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::GameObject* trail = nullptr;
    float lifeTime = 10;        // seconds in the air
    bool isEffectShown = false; // it has exploded

    // Stores the side only.
    void SetupCollision(bool isPlayer) override { this->isPlayer = isPlayer; }
    // The base set-up; the creature takes the mine, held in its hand at once.
    void Setup(const SetupsScript::WeaponView& view, int level, Fastener* weaponFastener) override;
    // The one-action start; the mine shows, leaves the hub and the creature throws it.
    void StartAction() override;
    // The mine's object stays until it explodes.
    void StopAction() override {}
    // The explosion sound and effect; no more contacts.
    void Explosion();

    bool IsFloating() const { return _floating; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void OnThrow() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::TweenPtr _bobbing;
    bool _floating = false;
};

} // namespace App::Battle
