/*
 * Turns a touch into damage, a swing, a dip of the target and a timed effect. PaddleTrigger begins
 * the action through the base start, and the contact handler then answers the first touch that
 * counts.
 */
#include "battle/weapons/Paddle.h"

#include "battle/effects/TimedEffect.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TransformTweens.h"

namespace App::Battle {

constexpr float SWING_DEGREES = 60;
constexpr float SWING_SECONDS = 0.35f;
constexpr float DIP = 0.2f;
constexpr float DIP_SECONDS = 0.2f;
constexpr float EFFECT_SECONDS = 0.3f;

void Paddle::OnTriggerContact(engine::GameObject& other, engine::Collider2D& touched) {
    // The damage has to come before the flag is set below, because the base deals none once it is
    // set.
    CloseDistanceWeaponBase::OnTriggerContact(other, touched);
    const int layer = other.Layer();
    if (isAnimAndEffectPlayed || IsWaterSurface(other) || layer == engine::LayerMask::NameToLayer("BombPlayer") ||
        layer == engine::LayerMask::NameToLayer("BombEnemy"))
        return;
    isAnimAndEffectPlayed = true;
    if (_animation) _animation->Stop();
    engine::TweenLocalRotation(GetTransform(), SWING_DEGREES, SWING_SECONDS);
    auto& target = other.GetTransform();
    // The dip is relative to the target's present height: from y = 1.5 it goes to 1.3.
    engine::TweenPositionY(target, target.Position().y - DIP, DIP_SECONDS);

    const auto* own = GetComponent<engine::Collider2D>();
    // The effect appears at the point of the paddle's collider nearest to the target, or at the
    // paddle's own position without a collider.
    const auto at = own ? own->ClosestPoint(target.Position().XY()) : GetTransform().Position().XY();
    const float rotation = closeWeaponEffect ? closeWeaponEffect->GetTransform().Rotation() : 0;
    ShowTimedEffect(closeWeaponEffectTemplate, {at.x, at.y, 0}, rotation, &other, EFFECT_SECONDS);
}

void PaddleTrigger::OnTriggerEnter2D(engine::Collider2D&) {
    ++index;
    // The qualified call bypasses virtual dispatch, so an override of StartAction in the weapon
    // would not run here.
    if (_base) _base->CloseDistanceWeaponBase::StartAction();
}

} // namespace App::Battle
