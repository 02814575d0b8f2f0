#pragma once
#include <cstdint>
#include <string>

#include "battle/weapons/OneActionEquipmentBase.h"
#include "engine/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/Tween.h"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
class Rigidbody2D;
class SkeletonAnimation;
struct TrackEntry;
} // namespace engine

namespace App::Battle {

class IDamagable;

// The illness bomb: the creature takes it in its hand, throws it on the skeleton's "throw" event, and it
// bursts on the other bath for a fixed 10 damage and the bomb debuff (10 more at every later fight). An
// umbrella stops it without harm; anything else that neither takes damage nor is a bath lets it fly on. One
// that meets nothing ends after its lifetime in the air. Without a creature skeleton to throw it, it is thrown
// as it starts.
class Bomb final : public OneActionEquipmentBase, public engine::ITriggerEnter2DHandler {
public:
    static constexpr float DAMAGE = 10;
    static constexpr engine::Vector3 HAND_POSITION{-0.41f, 1.106f, 0};
    static constexpr float TAKE_SECONDS = 0.5f;
    static constexpr float THROW_X = 132, THROW_Y = 124;

    // Template data.
    engine::Rigidbody2D* rb = nullptr;
    engine::ParticleSystem* effect = nullptr; // the burst
    engine::GameObject* trail = nullptr;
    engine::CircleCollider2D* _collider = nullptr;
    float lifeTime = 10; // seconds in the air

    // The base set-up; the creature takes the bomb into its hand, on the side's bomb layer.
    void Setup(const SetupsScript::WeaponView& view, int level, Fastener* weaponFastener) override;
    // The one-action start; the bomb shows and the creature throws it.
    void StartAction() override;
    void Shoot();
    // On the skeleton's "throw" event: the bomb leaves the hand and flies at the other bath.
    void ThrowBomb(engine::TrackEntry& entry, const std::string& eventName);
    // The burst: no more contacts, out of the simulation, the burst effect and the bath effect on the hit side.
    void BombCollision();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    // The burst, the damage and the debuff on the receiver, unless its fighter is immune to such hits.
    void Burst(IDamagable& target, engine::GameObject& hit, bool debuffFirst, float volume);

    engine::TweenPtr _takeBombTween;
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    uint64_t _throwListener = 0;
    bool _thrown = false;
    float _flying = 0;
};

} // namespace App::Battle
