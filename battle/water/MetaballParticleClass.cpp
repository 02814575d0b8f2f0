/*
 * Drives a droplet through repeated flights. Active(true) starts a flight, FixedUpdate ages,
 * shrinks, limits and blends the droplet, and either its age or a contact ends the flight. Both
 * collision and trigger callbacks funnel into Contact, which shows the splash, hands the droplet
 * to its spawner and applies the damage. The _active flag guards the physics step and contacts,
 * while Active(false) tells the spawner that the droplet has landed.
 */
#include "battle/water/MetaballParticleClass.h"

#include <algorithm>
#include <cmath>

#include "battle/IDamagable.h"
#include "battle/IEquipment.h"
#include "battle/effects/EffectPool.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "battle/water/ResizeQuadEffectController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {
namespace {

constexpr float SPLASH_SECONDS = 0.35f;
constexpr float BLEND_RATE = 0.045f;

// The angle in degrees between two vectors, 0 when either is (nearly) zero.
float AngleBetween(engine::Vector2 a, engine::Vector2 b) {
    const float lengths = (a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y);
    if (lengths < 1e-30f) return 0;
    // The clamp keeps rounding from pushing the cosine outside acos's domain, which would give
    // NaN. For (1, 0) and (0, 2) the product of squared lengths is 4, the cosine 0 and the result
    // 90 degrees.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / std::sqrt(lengths), -1.0f, 1.0f);
    return std::acos(cosine) / engine::DEG_TO_RAD;
}

// Shows a pooled splash at the point and gives it back to its pool after SPLASH_SECONDS.
void ShowSplash(EffectObjectPool& pool, engine::Vector2 point, float rotation) {
    auto* splash = pool.Obtain();
    if (!splash) return; // a pool without a template (logged by the pool)
    // The splash is placed and turned before it is activated, so it does not appear where it was
    // last used.
    splash->GetTransform().SetPosition({point.x, point.y, 0});
    splash->GetTransform().SetRotation(rotation);
    splash->SetActive(true);
    pool.FreeAfter(splash, SPLASH_SECONDS);
}

} // namespace

void MetaballParticleClass::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    cc = GetComponent<engine::CircleCollider2D>();
    tr = Owner().GetComponentInChildren<engine::TrailRenderer>(true);
    sr = Owner().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void MetaballParticleClass::Start() {
    _begun = true;
    // Until now Active has left the enabled state alone; a droplet that is not flying is switched
    // off here, and later calls to Active keep the two in step.
    if (!_active) SetEnabled(false);
}

void MetaballParticleClass::SetWeapon(IEquipment* equipment) {
    _equipment = equipment;
    _equipmentObject = dynamic_cast<engine::Object*>(equipment);
    // An empty reference could mean either a gun that is no engine object or one since destroyed.
    // This flag tells Weapon which case it is, so that it does not return a dangling pointer.
    _equipmentIsObject = static_cast<bool>(_equipmentObject);
}

IEquipment* MetaballParticleClass::Weapon() const {
    if (_equipmentIsObject && !_equipmentObject) return nullptr;
    return _equipment;
}

void MetaballParticleClass::Active(bool active) {
    // The former state lets DropLanded be reported once per flight: a second Active(false) in a
    // row does not report again.
    const bool was = _active;
    _active = active;
    if (_begun) SetEnabled(active);
    if (MObject) MObject->SetActive(active);
    if (rb) rb->SetSimulated(active); // a droplet out of flight takes no part in the simulation
    // The trail is cleared on both changes, so no streak joins the landing point to the next place
    // of emission.
    if (tr) tr->Clear();
    if (active) {
        delta = 0;
        wakeUpTime = engine::Time::Get().GameTime();
        if (glowSP) glowSP->SetEnabled(true);
    } else {
        if (was && SpawnerParent) SpawnerParent->DropLanded();
        if (rb) rb->SetVelocity({0, 0});
        delta = 0;
    }
    ScaleDownIsPerforming = false;
}

void MetaballParticleClass::FixedUpdate() {
    if (!_active) return;
    const float step = engine::Time::Get().FixedDeltaTime();
    auto& transform = GetTransform();

    // The glow sprite is searched for until it is found, then kept.
    if (SpawnerParent && SpawnerParent->GlowEffect && !glowSP && MObject)
        if (auto* glow = MObject->FindChild("_glow")) glowSP = glow->GetComponent<engine::SpriteRenderer>();

    if (sr && sr->IsVisible()) {
        // The liquid's render quad is the scene's one, taken the first time the droplet shows: its spawner's
        // (looked up once for all its droplets), or looked up by a droplet whose gun has left.
        if (!_quadSearched) {
            auto* spawner = SpawnerParent.Get();
            _quad = spawner ? spawner->RenderQuad() : ResizeQuadEffectController::Find();
            _quadSearched = true;
        }
        if (auto* quad = _quad.Get()) quad->setMinMaxParticlePosition(transform.Position(), transform.LocalScale().x);
    }

    if (ScaleDown && LifeTime > 0) {
        // The share of the remaining gap closed per step grows with age. At delta 1, LifeTime 2
        // and a step of 0.02 it is 0.5 * 0.02 * 0.8 = 0.008, so the scale moves 0.8% of the way to
        // endSize.
        const float t = std::clamp(delta / LifeTime * step * 0.8f, 0.0f, 1.0f);
        auto scale = transform.LocalScale();
        scale.x += (endSize - scale.x) * t;
        scale.y += (endSize - scale.y) * t;
        scale.z = 0;
        transform.SetLocalScale(scale);
    }

    if (rb) {
        const auto velocity = rb->Velocity();
        const engine::Vector2 clamped{std::clamp(velocity.x, Velocity_Limiter_X.x, Velocity_Limiter_X.y),
                                      std::clamp(velocity.y, Velocity_Limiter_Y.x, Velocity_Limiter_Y.y)};
        // The body's velocity is written only when a limit actually changed it.
        if (!(clamped == velocity)) rb->SetVelocity(clamped);
    }

    if (BlendingColor) {
        // With breathFrames 6, six steps raise the counter from 0 to 6 and the seventh blends and
        // resets it.
        if (framesCount >= breathFrames) {
            BlendColours();
            framesCount = 0;
        } else {
            ++framesCount;
        }
    }

    const bool filler = SpawnerParent && SpawnerParent->Pluvik2DEmissionType == EmissionType::FillerCollider;
    // Droplets of a filler spawner leave before the ageing below, so time does not end their
    // flight.
    if (filler) return;
    if (LifeTime < 0) {
        // No lifetime: only the flight limit ends it.
        if (delta > MAX_FLIGHT_SECONDS) Active(false);
        else delta += step;
        return;
    }
    // The comparison is strict and comes before the ageing: a LifeTime of 0 survives the first
    // step, at delta 0, and ends on the second.
    if (LifeTime < delta) {
        delta = 0;
        Active(false);
    } else {
        delta += step;
    }
}

void MetaballParticleClass::BlendColours() {
    if (!rb || !cc || !sr) return;
    const auto velocity = rb->Velocity();
    // A droplet that is almost at rest (speed below 0.0001) skips the neighbour query.
    if (velocity.x * velocity.x + velocity.y * velocity.y < 1e-8f) return;
    std::array<engine::Collider2D*, 4> found{};
    // The query's array starts with the previous contacts, so a slot it does not write keeps its
    // earlier neighbour; one destroyed since comes back as null and is skipped below.
    for (size_t i = 0; i < Contacts.size(); ++i) found[i] = Contacts[i].Get();
    engine::Physics2D::OverlapCircleNonAlloc(rb->Position(), 8 * cc->Radius(), found,
                                             engine::LayerMask::Of(Owner().Layer()));
    for (size_t i = 0; i < found.size(); ++i) Contacts[i] = found[i];
    for (auto& entry : Contacts) {
        auto* collider = entry.Get();
        if (!collider || !collider->IsActiveAndEnabled()) continue;
        auto& object = collider->Owner();
        if (object.Tag() != LIQUID_TAG) continue;
        auto* other = object.GetComponent<MetaballParticleClass>();
        if (!other || !other->sr) continue;
        // The first neighbour of the same colour ends the pass; the entries after it are not
        // blended this time.
        if (other->sr->color == sr->color) break;
        // The colour is pushed onto the neighbour and this droplet's own stays unchanged. A
        // channel at 0 facing 1 here moves to 0.045. The neighbour's spawner decides whether it
        // may be tinted.
        if (other->SpawnerParent && other->SpawnerParent->Blending)
            other->sr->color = engine::Color::Lerp(other->sr->color, sr->color, BLEND_RATE);
    }
}

void MetaballParticleClass::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.otherObject) return;
    // A collision without contact points falls back to the droplet's own position.
    const engine::Vector2 point =
        collision.contacts.empty() ? GetTransform().Position().XY() : collision.contacts[0].point;
    Contact(*collision.otherObject, point);
}

void MetaballParticleClass::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()) return;
    Contact(other.Owner(), other.ClosestPoint(GetTransform().Position().XY()));
}

void MetaballParticleClass::Contact(engine::GameObject& other, engine::Vector2 point) {
    if (!_active) return; // one contact per flight
    // The splash comes first because it reads the flight velocity, which Active(false) sets to
    // zero.
    CreateEffect(other, point);
    if (MObject) MObject->SetActive(false);
    // A droplet with a spawner passes the contact on to it; one whose spawner is gone ends its own
    // flight.
    if (SpawnerParent) SpawnerParent->InvokeContactEnter2D(GetGameObject(), &other);
    else Active(false);
    ApplyDamage(other);
}

void MetaballParticleClass::CreateEffect(engine::GameObject& other, engine::Vector2 point) {
    auto& pools = EffectPool::Instance();
    if (other.Tag() == "WaterSurface") {
        ShowSplash(pools.GetEffectWithWaterPool(), point, pngSequenceEffectWaterRotation);
        return;
    }
    const engine::Vector2 velocity = rb ? rb->Velocity() : engine::Vector2{};
    ShowSplash(pools.GetEffectWithVorrPool(), point, AngleBetween(velocity, point));
}

void MetaballParticleClass::ApplyDamage(engine::GameObject& target) {
    if (target.Tag() == "WaterSurface") {
        if (_soundPlayer)
            _soundPlayer->PlaySound("SFX_WaterDrop", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.3f);
        // The water surface takes no damage, with or without a sound player.
        return;
    }
    if (auto* damagable = target.GetComponent<IDamagable>()) {
        const auto* gun = Weapon();
        // If the gun has gone while the droplet was flying, the hit still counts but not as close
        // damage.
        const bool closeDamage = gun && gun->GetWeaponType() == SetupsScript::WeaponType::SHOWER;
        damagable->ApplyDamage(_damage, true, closeDamage);
    }
}

} // namespace App::Battle
