/*
 * Joins two inputs: clip events switch the effect object on and off, and solid contacts deal
 * damage and set off the hit reaction. StartAction clears the first-touch flag, which allows the
 * next reaction.
 */
#include "battle/weapons/SnakeTube.h"

#include "battle/effects/TimedEffect.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace App::Battle {

constexpr float EFFECT_SECONDS = 0.7f;

void SnakeTube::SetupCollision(bool isPlayer) {
    CloseDistanceWeaponBase::SetupCollision(isPlayer);
    PlaySound(preStartAudioClip, 0.5f);
    // Set after the base call, which puts the weapon's colliders on the close-weapon layer and
    // would otherwise override this one.
    Owner().SetLayer(engine::LayerMask::NameToLayer(isPlayer ? "PlayerDefence" : "EnemyDefence"));
}

void SnakeTube::EnableCollider(bool enable) {
    if (Сollider) Сollider->SetEnabled(enable);
}

void SnakeTube::StartEffect() {
    if (effect) effect->SetActive(true);
}

void SnakeTube::StopEffect() {
    if (effect) effect->SetActive(false);
}

bool SnakeTube::OnAnimationEvent(const engine::AnimationEvent& event) {
    // The two effect events are consumed here; other events go on to the base, whose answer is
    // returned.
    if (event.functionName == "StartEffect") StartEffect();
    else if (event.functionName == "StopEffect") StopEffect();
    else return CloseDistanceWeaponBase::OnAnimationEvent(event);
    return true;
}

void SnakeTube::OnSolidContact(engine::GameObject& other, engine::Collider2D& touched) {
    // Damage comes first, as the flag set below would block it.
    CloseDistanceWeaponBase::OnSolidContact(other, touched);
    if (isAnimAndEffectPlayed || IsWaterSurface(other)) return;
    isAnimAndEffectPlayed = true;
    PlayClip(closeAnim);
    ShowTimedEffect(closeWeaponEffectTemplate, GetTransform().Position(), 0, GetGameObject(), EFFECT_SECONDS);
    KnockBack(touched.Owner(), 10, 0); // the fighter above the touched collider
}

} // namespace App::Battle
