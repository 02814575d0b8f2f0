/*
 * Runs one flight at a time on an object that may be reused. Setup restores what the last flight
 * changed and launches; Update turns the object and counts its time; either kind of contact goes
 * through Hit, which shows the effect, puts the projectile away and then deals the damage. The
 * isActive flag is the gate: Setup opens it, and a hit or the end of the lifetime closes it.
 */
#include "battle/weapons/Projectile.h"

#include <cmath>

#include "battle/IDamagable.h"
#include "battle/effects/EffectPool.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace App::Battle {

bool Projectile::IsWaterSurface(const engine::GameObject& object) { return object.Tag() == "WaterSurface"; }

void Projectile::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    _renderer = GetComponent<engine::SpriteRenderer>();
    _trail = Owner().GetComponentInChildren<engine::TrailRenderer>(true);
    if (!colliderTr) colliderTr = GetComponent<engine::Collider2D>();
    // Recorded before any hit, since Effect makes the collider a trigger and Setup needs the
    // template's value to undo that.
    _colliderIsTrigger = colliderTr && colliderTr->IsTrigger();
}

void Projectile::Setup(engine::Vector3 force, float speed, float, int64_t damage) {
    this->damage = damage;
    this->force = force;
    throwSpeed = speed;
    isActive = true;
    _flying = 0;
    // A reused bottle: its last hit made its collider a trigger and its sprite clear.
    if (colliderTr) colliderTr->SetIsTrigger(_colliderIsTrigger);
    if (_renderer) _renderer->color.a = 1;
    // The old trail points go before the object shows again, so no streak is left from the last
    // flight.
    if (_trail) _trail->Clear();
    Owner().SetActive(true);
    AddForce();
}

void Projectile::AddForce() {
    if (!rb) return;
    // The last flight's end took the body out of the simulation, and its leftover velocity would
    // add to the new impulse. With speed 1.5 and force (4, 2) the impulse is (6, 3).
    rb->SetSimulated(true);
    rb->SetVelocity({0, 0});
    rb->AddImpulse({throwSpeed * force.x, throwSpeed * force.y});
}

void Projectile::Update() {
    if (!isActive) return;
    if (rb) {
        const auto velocity = rb->Velocity();
        // Velocity (1, 1) gives 45 degrees. A body at rest has no direction, so it keeps its last
        // rotation.
        if (velocity.x != 0 || velocity.y != 0)
            GetTransform().SetRotation(std::atan2(velocity.y, velocity.x) / engine::DEG_TO_RAD);
    }
    _flying += engine::Time::Get().DeltaTime();
    // This end skips Effect, so a projectile that timed out shows no hit and deals no damage.
    if (_flying >= lifeTime) { // it met nothing
        isActive = false;
        if (rb) rb->SetSimulated(false);
        PutAway();
    }
}

void Projectile::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.otherObject) return;
    // A collision reported without contact points falls back to the projectile's own position.
    const auto point = collision.contacts.empty() ? GetTransform().Position().XY() : collision.contacts[0].point;
    Hit(*collision.otherObject, point);
}

void Projectile::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()) return;
    Hit(other.Owner(), other.ClosestPoint(GetTransform().Position().XY()));
}

void Projectile::Hit(engine::GameObject& other, engine::Vector2 point) {
    if (!isActive) return; // one hit per flight, even of several contacts in one step
    auto& pools = EffectPool::Instance();
    const bool isWater = IsWaterSurface(other);
    auto& pool = isWater ? pools.GetEffectSolidWithWater() : pools.GetEffectSolidWithVorr();
    Effect(point, pool.Obtain(), isWater);
    // The projectile is already inactive here, so a contact raised while the damage is dealt
    // cannot count as a second hit.
    TryGetComponentFromCollision(other);
}

void Projectile::TryGetComponentFromCollision(engine::GameObject& target) {
    if (IsWaterSurface(target)) return;
    if (auto* damagable = target.GetComponent<IDamagable>())
        damagable->ApplyDamage(static_cast<float>(damage), true, false);
}

void Projectile::Effect(engine::Vector2 point, engine::GameObject* effect, bool isWater) {
    // Cleared even when the pool gave no effect, so the flight ends in either case.
    isActive = false;
    if (effect) {
        effect->GetTransform().SetPosition({point.x, point.y, 0});
        effect->GetTransform().SetRotation(0);
        effect->SetActive(true);
        auto& pools = EffectPool::Instance();
        (isWater ? pools.GetEffectSolidWithWater() : pools.GetEffectSolidWithVorr()).FreeAfter(effect, EFFECT_SECONDS);
    }
    if (_renderer) _renderer->color.a = 0;
    if (colliderTr) colliderTr->SetIsTrigger(true);
    if (rb) rb->SetSimulated(false);
    PutAway();
}

void Projectile::PutAway() {
    Owner().SetActive(false);
    if (_renderer) _renderer->color.a = 1;
    EffectPool::Instance().GetBottle().Free(GetGameObject());
}

} // namespace App::Battle
