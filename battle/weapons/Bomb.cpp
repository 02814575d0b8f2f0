/*
 * Takes a one-use bomb from the creature's hand through its flight to the burst. Setup subscribes
 * to the skeleton's events, Shoot starts the throw clip, and the clip's event reaches ThrowBomb,
 * which hands the bomb over to physics. From then on Update counts the flight time, and the first
 * contact that stops the bomb destroys it. The _thrown flag separates the two phases and lets the
 * throw happen only once.
 */
#include "battle/weapons/Bomb.h"

#include "battle/BathFastenersHandler.h"
#include "battle/IDamagable.h"
#include "battle/VorrelController.h"
#include "battle/weapons/Umbrella.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"

namespace App::Battle {

void Bomb::Setup(const SetupsScript::WeaponView& view, int level, Fastener* weaponFastener) {
    OneActionEquipmentBase::Setup(view, level, weaponFastener);
    auto* hub = OwnHub();
    _skeleton = hub ? hub->GetSkeletonAnimations() : nullptr;
    Owner().SetLayer(engine::LayerMask::NameToLayer(isPlayer ? "BombPlayer" : "BombEnemy"));
    if (hub) hub->TakeBombAnim();
    _takeBombTween = engine::TweenLocalPosition(GetTransform(), HAND_POSITION, TAKE_SECONDS);
    // The callback captures this, so it must not outlive the bomb: Unsubscribe removes it after
    // the throw, or in OnDestroy if the throw never came.
    if (auto* skeleton = _skeleton.Get())
        _throwListener = skeleton->AddEventListener(
            [this](engine::TrackEntry& entry, const std::string& name) { ThrowBomb(entry, name); });
}

void Bomb::StartAction() {
    OneActionEquipmentBase::StartAction();
    if (IsDestroyed()) return;
    Owner().SetActive(true);
    Shoot();
}

void Bomb::Shoot() {
    auto* skeleton = _skeleton.Get();
    if (!skeleton) { // no creature to throw it: it leaves the hand at once
        // ThrowBomb ignores its entry, so an empty one will do; the event name must be "throw" to
        // get past its check.
        engine::TrackEntry none;
        ThrowBomb(none, "throw");
        return;
    }
    skeleton->SetAnimation(0, "throw_bomb", false);
    // Queued behind the throw on the same track, so the creature goes to idle once the throw clip
    // has played.
    skeleton->AddAnimation(0, "idle", false, 0);
}

void Bomb::ThrowBomb(engine::TrackEntry&, const std::string& eventName) {
    if (eventName != "throw" || _thrown) return;
    _thrown = true;
    // The tween works on the local position. Once the bomb has no parent, that is its world
    // position, and a tween still running would drag it towards HAND_POSITION in the world.
    if (_takeBombTween) _takeBombTween->Kill(false);
    Owner().SetParent(nullptr);
    if (rb) {
        // The body joins the simulation before it gets its force. Only x is mirrored: 132 for the
        // player's bomb, -132 for the enemy's, with 124 upwards for both.
        rb->SetSimulated(true);
        rb->AddForce({isPlayer ? THROW_X : -THROW_X, THROW_Y});
    }
    if (trail) trail->SetActive(true);
    Unsubscribe();
}

void Bomb::Unsubscribe() {
    // A listener id of 0 means not subscribed, which makes the second call, from OnDestroy after a
    // throw, do nothing.
    if (auto* skeleton = _skeleton.Get(); skeleton && _throwListener) skeleton->RemoveEventListener(_throwListener);
    _throwListener = 0;
}

void Bomb::OnDestroy() { Unsubscribe(); }

void Bomb::Update() {
    if (!_thrown) return;
    _flying += engine::Time::Get().DeltaTime();
    if (_flying >= lifeTime) engine::GameObject::Destroy(GetGameObject()); // it met nothing
}

void Bomb::BombCollision() {
    // Switched off first, so that the spent bomb cannot burst again on another contact.
    if (_collider) _collider->SetEnabled(false);
    if (rb) rb->SetSimulated(false);
    if (effect) effect->Play();
    // The signal names the side that was hit, hence the negation: a player's bomb sends false.
    if (_signalBus) _signalBus->Fire(Signals::BathEffectSignal{!isPlayer, Effects::EffectType::BOMB});
}

void Bomb::Burst(IDamagable& target, engine::GameObject& hit, bool debuffFirst, float volume) {
    // The hit fighter's immunity to hits from afar keeps it from the bomb too.
    auto* fighter = hit.GetComponentInParent<VorrelController>();
    // Leaves before the sound, the effect and the damage, yet OnTriggerEnter2D still destroys the
    // bomb afterwards.
    if (fighter && fighter->GetVorrelInfo().LongDistanceImmun) return;
    PlaySound(preStartAudioClip, volume);
    BombCollision();
    if (debuffFirst) target.IsBombDebufActive(true);
    target.ApplyDamage(DAMAGE, true, false);
    if (!debuffFirst) target.IsBombDebufActive(true);
}

void Bomb::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsDestroyed() || !other.GetGameObject()) return;
    auto& object = other.Owner();
    // Something that takes damage itself is tried first, so the umbrella and bath checks below see
    // only objects without an IDamagable of their own.
    if (auto* target = object.GetComponent<IDamagable>()) {
        Burst(*target, object, false, 0.8f);
    } else if (Umbrella::IsUmbrella(object)) { // decided by what the object is, not by its name
    } else if (object.Tag() == "Bath") {
        // The touched part of the bath has no receiver of its own here, so it is sought up the
        // hierarchy. If there is none, the bomb still bursts, but harms nobody.
        auto* bath = object.GetComponentInParent<IDamagable>();
        if (bath) Burst(*bath, object, true, 1.0f);
        else {
            PlaySound(preStartAudioClip, 1.0f);
            BombCollision();
        }
    } else {
        return; // it flies on
    }
    engine::GameObject::Destroy(GetGameObject());
}

} // namespace App::Battle
