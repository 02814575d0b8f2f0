#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/physics/Collision2D.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine
namespace Library::Audio {
class SoundPlayer;
}

namespace App::Battle {

class IEquipment;
class Pluvik2D_Spawner;
class ResizeQuadEffectController;

// One water droplet: a small physics circle with its damage, owned by a spawner that emits it again and
// again. In flight (Active) it is clamped in speed, blends its colour with its neighbours every seventh
// physics step and lives for LifeTime seconds; at its first contact it shows a pooled splash, goes back to
// its spawner's free set and damages what it touched, or plays a drop sound on the water surface.
// A droplet without a lifetime ends after MAX_FLIGHT_SECONDS in the air, so one that left the arena never
// keeps its spawner from emitting it again. Once started, a droplet out of flight is disabled: it takes no frame
// calls while it waits in its spawner.
class MetaballParticleClass : public engine::Component,
                              public engine::Injectable<MetaballParticleClass>,
                              public engine::ICollisionEnter2DHandler,
                              public engine::ITriggerEnter2DHandler {
public:
    static constexpr const char* LIQUID_TAG = "Metaball_liquid";
    static constexpr float MAX_FLIGHT_SECONDS = 10;
    static constexpr int BREATH_FRAMES = 6;

    float _damage = 0;
    // The droplet's look (its sprite and trail), shown while it flies; out of flight the droplet's body takes
    // no part in the simulation.
    engine::GameObject* MObject = nullptr;
    float LifeTime = -1;                         // negative: no limit
    engine::Ref<Pluvik2D_Spawner> SpawnerParent; // gone when its gun leaves while the droplet still flies
    float pngSequenceEffectWaterRotation = 0;    // the water splash's rotation, degrees
    bool witinTarget = false;
    engine::Vector2 Velocity_Limiter_X{-1000, 1000}; // (min, max)
    engine::Vector2 Velocity_Limiter_Y{-1000, 1000};
    bool ScaleDown = false;
    float endSize = 0;
    bool BlendingColor = false;
    engine::SpriteRenderer* glowSP = nullptr;
    int breathFrames = BREATH_FRAMES;

    void Construct(Library::Audio::SoundPlayer* soundPlayer) { _soundPlayer = soundPlayer; }

    bool Active() const { return _active; }
    void Active(bool active);
    void SetDamage(float damage) { _damage = damage; }
    void SetWeapon(IEquipment* equipment);
    // The gun whose droplet this is; none once that gun is gone (its droplets outlive it under their holder).
    IEquipment* Weapon() const;
    float Delta() const { return delta; }

    // The splash at the contact point: from the water pool on the water surface, else from the creature pool
    // turned along the droplet's flight; each goes back to its pool 0.35 s later (real time).
    void CreateEffect(engine::GameObject& other, engine::Vector2 point);
    // The drop sound on the water surface; otherwise the target's damage receiver takes _damage.
    void ApplyDamage(engine::GameObject& target);

    engine::Rigidbody2D* RB() const { return rb; }
    engine::CircleCollider2D* COLL() const { return cc; }
    engine::TrailRenderer* TRAIL() const { return tr; }
    engine::SpriteRenderer* RENDERER() const { return sr; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    // Takes the droplet's own components.
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void Contact(engine::GameObject& other, engine::Vector2 point);
    void BlendColours();

    bool _active = false;
    bool _begun = false; // Start ran: from then on the droplet is enabled only in flight
    float delta = 0;
    float wakeUpTime = 0;
    bool ScaleDownIsPerforming = false;
    int framesCount = 0;
    engine::Rigidbody2D* rb = nullptr;
    engine::CircleCollider2D* cc = nullptr;
    engine::TrailRenderer* tr = nullptr;
    engine::SpriteRenderer* sr = nullptr;
    std::array<engine::Ref<engine::Collider2D>, 4> Contacts;
    IEquipment* _equipment = nullptr;
    engine::Ref<engine::Object> _equipmentObject; // the gun as an engine object, when it is one
    bool _equipmentIsObject = false;
    Library::Audio::SoundPlayer* _soundPlayer = nullptr;
    engine::Ref<ResizeQuadEffectController> _quad;
    bool _quadSearched = false;
};

} // namespace App::Battle
