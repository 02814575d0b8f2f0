/*
 * Carries the mine from the creature's hand through flight and floating to one explosion.
 * StartAction frees it from its parent and starts the throw, OnThrow launches the body, and the
 * trigger contact with the water turns flight into bobbing. A solid contact ends it from either
 * state. The flags _floating and isEffectShown mark the stages: once either is set, the flight
 * timer and the water contact do nothing.
 */
#include "battle/weapons/MinaBomb.h"

#include "battle/IDamagable.h"
#include "battle/effects/TimedEffect.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"

namespace App::Battle {

constexpr float FADE_SECONDS = 0.2f;
constexpr float TILT_DEGREES = 20, TILT_SECONDS = 0.2f, TILT_BACK_SECONDS = 0.1f;
constexpr float EXPLOSION_ROTATION = 90; // about x in the editor; the headless engine turns about z only

void MinaBomb::Setup(const SetupsScript::WeaponView& view, int level, Fastener* weaponFastener) {
    OneActionEquipmentBase::Setup(view, level, weaponFastener);
    TakeIntoHand();
    GetTransform().SetLocalPosition(HAND_POSITION);
}

void MinaBomb::StartAction() {
    OneActionEquipmentBase::StartAction();
    // The base start may destroy the item when it finds no mount for it, and such a mine must not
    // be thrown.
    if (IsDestroyed()) return;
    // Listening begins before the throw is played, so its event cannot come too early to be heard.
    ListenForThrow();
    Owner().SetActive(true);
    Owner().SetParent(nullptr); // it stays where it is in the world
    Owner().SetLayer(engine::LayerMask::NameToLayer(isPlayer ? "BombPlayer" : "BombEnemy"));
    PlayThrow();
}

void MinaBomb::OnThrow() { Launch(rb, {THROW_X, THROW_Y}, trail); }

void MinaBomb::OnDestroy() {
    OneActionEquipmentBase::OnDestroy();
    if (_bobbing) _bobbing->Kill(false); // the endless bobbing goes with the mine
    _bobbing.reset();
}

void MinaBomb::Update() {
    if (_floating || isEffectShown) return;
    if (FlewLongerThan(lifeTime)) engine::GameObject::Destroy(GetGameObject()); // it never reached the water
}

void MinaBomb::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_floating || isEffectShown || !other.GetGameObject() || other.Owner().Tag() != "WaterSurface") return;
    _floating = true;
    ShowTimedEffect(effect, GetTransform().Position(), 0, nullptr, SPLASH_SECONDS);
    // A static body no longer falls, which leaves the height to the bobbing tween alone.
    if (rb) rb->SetBodyType(engine::RigidbodyType2D::STATIC);
    auto& transform = GetTransform();
    // The yoyo runs between the landing height and 0.1 above it: a mine that lands at y = 2 rises
    // to 2.1 in 1 s, sinks back in the next and repeats.
    _bobbing = engine::TweenPositionY(transform, transform.Position().y + BOB_HEIGHT, BOB_SECONDS);
    _bobbing->SetEase(engine::Ease::OutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

void MinaBomb::Explosion() {
    PlaySound(shootAudio, 0.8f);
    if (_collider2D) _collider2D->SetEnabled(false);
    isEffectShown = true;
    ShowTimedEffect(explosions, GetTransform().Position(), EXPLOSION_ROTATION, nullptr, EXPLOSION_SECONDS);
}

void MinaBomb::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (isEffectShown || !collision.otherObject) return; // one explosion, even of two contacts in a frame
    auto& other = *collision.otherObject;
    auto* target = other.GetComponent<IDamagable>();
    Explosion();
    // The endless tween would otherwise go on moving the mine while it fades.
    if (_bobbing) _bobbing->Kill(false);
    if (auto* sprite = _renderer)
        engine::TweenValue<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0,
                                  FADE_SECONDS)
            ->SetTarget(*sprite);
    // Nothing to tilt means no tween to wait for, so the mine goes at once.
    if (!target) {
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    target->ApplyDamage(AttackValue(), false, true);
    if (auto* body = collision.otherRigidbody) body->AddForce({isPlayer ? 40.0f : -60.0f, 40});
    // The mine may be gone before the tweens end, for example with its scene, so they hold a
    // reference that is checked before use.
    engine::Ref<engine::GameObject> mine(GetGameObject());
    auto& tilted = other.GetTransform();
    // The second tween's end destroys the mine, 0.2 + 0.1 = 0.3 s after the contact, which leaves
    // time for the 0.2 s fade.
    engine::TweenRotation(tilted, isPlayer ? -TILT_DEGREES : TILT_DEGREES, TILT_SECONDS)->OnComplete([&tilted, mine] {
        engine::TweenRotation(tilted, 0, TILT_BACK_SECONDS)->OnComplete([mine] {
            if (auto* object = mine.Get()) engine::GameObject::Destroy(object);
        });
    });
}

} // namespace App::Battle
