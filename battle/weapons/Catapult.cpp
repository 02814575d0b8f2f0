/*
 * Throws a newly made stone at the clip's event and handles what the stone touches. The catapult
 * places, layers and launches the stone through Projectile::Setup; from there the stone acts
 * alone, either deflected by an umbrella or passing the contact on to the ordinary projectile hit.
 */
#include "battle/weapons/Catapult.h"

#include "battle/weapons/Umbrella.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/container/Scopes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

void Catapult::EventOfAnimation() {
    if (stoneTemplate.empty()) return;
    auto* scene = Owner().GetScene();
    auto* stone = scene ? engine::Scopes::OfScene(*scene).Instantiate(stoneTemplate) : nullptr;
    if (!stone) return;
    catapultBomb = stone;
    auto& transform = stone->GetTransform();
    // Without a launch point the stone starts from the catapult's own position.
    transform.SetPosition(parent ? parent->GetTransform().Position() : GetTransform().Position());
    transform.SetRotation(0);
    transform.SetLocalScale(engine::Vector3::One());
    stone->SetLayer(engine::LayerMask::NameToLayer(isPlayer ? "ProjectilePlayer" : "ProjectileEnemy"));
    auto* projectile = stone->GetComponent<Projectile>();
    if (!projectile) {
        engine::Log::Error("The stone template '" + stoneTemplate + "' carries no projectile");
        return;
    }
    // Scaled by the force of 8.5, the direction gives 8.5 sideways and 2.45 × 8.5 = 20.825 up. The
    // cast drops the fraction of the attack value, so 12.9 becomes 12.
    projectile->Setup({isPlayer ? 1.0f : -1.0f, 2.45f, 0}, 8.5f, 0, static_cast<int64_t>(AttackValue()));
}

bool Catapult::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "EventOfAnimation") return LongDistanceWeaponBase::OnAnimationEvent(event);
    EventOfAnimation();
    return true;
}

void CatapultBomb::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()) return;
    // Decided by what the object is (a copy of the umbrella template), not by its name.
    if (Umbrella::IsUmbrella(other.Owner())) {
        if (rb) rb->AddForce({PUSH_X, PUSH_Y});
    } else {
        Projectile::OnTriggerEnter2D(other);
    }
    // Runs after both branches, so a deflecting umbrella is heard too, with the crash clip. An
    // empty clip name keeps that contact silent.
    if (_soundPlayer) {
        const auto& clip = IsWaterSurface(other.Owner()) ? splashAudio : crashAudio;
        if (!clip.empty()) _soundPlayer->PlaySound(clip, Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.6f);
    }
}

// Stones are instantiated for each throw and not drawn from a pool, so there is nowhere to return
// them to.
void CatapultBomb::PutAway() { engine::GameObject::Destroy(GetGameObject()); }

} // namespace App::Battle
