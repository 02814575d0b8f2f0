#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Collision2D.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine

namespace App::Battle {

class EffectObjectPool;

// A thrown object (a bottle, a catapult stone) that flies under the physics engine and faces its velocity.
// At its first contact it shows a pooled hit effect (on water or on a creature), damages what it hit if that
// takes damage, and puts itself away: a bottle goes back to the bottle pool, a stone is destroyed. One that
// hits nothing ends after its lifetime in the air. Each effect goes back to the pool it came from.
class Projectile : public engine::Component,
                   public engine::ICollisionEnter2DHandler,
                   public engine::ITriggerEnter2DHandler {
public:
    static constexpr float EFFECT_SECONDS = 1;

    // Template data.
    engine::Collider2D* colliderTr = nullptr;
    float throwSpeed = 1.5f;
    float lifeTime = 10; // seconds in the air before a projectile that met nothing ends

    engine::Rigidbody2D* rb = nullptr;
    engine::SpriteRenderer* _renderer = nullptr;
    engine::TrailRenderer* _trail = nullptr;
    bool isActive = false;
    engine::Vector3 force;
    int64_t damage = 0;

    // Starts a flight: the launch impulse is speed × force (x, y). The collider is a solid one again and the
    // sprite opaque, whatever the last flight left. The angle is not used.
    virtual void Setup(engine::Vector3 force, float speed, float angle, int64_t damage);
    virtual void AddForce();
    // Damages the target unless it is the water surface or takes no damage.
    virtual void TryGetComponentFromCollision(engine::GameObject& target);
    // Shows the effect at the point, hides the projectile and takes it out of the simulation; 1 s later (real
    // time) the effect goes back to its pool, and the projectile is put away at once.
    virtual void Effect(engine::Vector2 point, engine::GameObject* effect, bool isWater);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;
    // The contact: the effect from the pool for water or for a creature, then the damage.
    void Hit(engine::GameObject& other, engine::Vector2 point);
    // Puts the projectile away: a bottle back into the bottle pool (hidden, sprite opaque again).
    virtual void PutAway();
    static bool IsWaterSurface(const engine::GameObject& object);

private:
    bool _colliderIsTrigger = false; // as the template made it
    float _flying = 0;
};

} // namespace App::Battle
