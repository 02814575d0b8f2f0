/*
 * Opens the umbrella before a round and closes it when weapons are reset, both on events
 * subscribed to in Setup. The isUmbrellaOpen flag pairs the two, so a repeated event neither
 * reopens an open umbrella nor closes a closed one. The collider is switched along with the flag,
 * and Play serves the skeleton animations for opening, closing and deformation.
 */
#include "battle/weapons/Umbrella.h"

#include "battle/CustomEventManager.h"
#include "battle/weapons/Catapult.h"
#include "engine/GameObject.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "ui/effects/VorrItemsDOFader.h"

namespace App::Battle {

constexpr float SHAKE_SECONDS = 0.2f;
constexpr float SHAKE_DEGREES = 17;
constexpr int SHAKE_VIBRATO = 2;
constexpr float SHAKE_RANDOMNESS = 90;

bool Umbrella::IsUmbrella(const engine::GameObject& object) {
    // Searching up the parents lets a child part, such as one with a collider, count as the
    // umbrella.
    return object.GetComponentInParent<Umbrella>() != nullptr;
}

void Umbrella::Play(const char* animation) {
    if (!_skeletonAnimation) return;
    // Whatever was playing is dropped first, so the new animation starts alone on track 0 and runs
    // once.
    _skeletonAnimation->ClearTracks();
    _skeletonAnimation->SetAnimation(0, animation, false);
}

void Umbrella::EnableCollider(bool enable) {
    if (_collider2D) _collider2D->SetEnabled(enable);
}

void Umbrella::Setup(const SetupsScript::WeaponView& view, int level, Fastener*) {
    _view = &view;
    this->level = level;
    CustomEventManager::BeforePreparingState().AddListener([this] { BeforeRound(); }, this);
    CustomEventManager::ResettingWeaponEvent().AddListener([this] { ResetWeapons(); }, this);
}

void Umbrella::Start() {
    auto& transform = GetTransform();
    transform.SetPosition(transform.Position() + engine::Vector3{0, RAISE, 0});
    // The layer depends on the side, so isPlayer must be set before Start runs.
    Owner().SetLayer(engine::LayerMask::NameToLayer(isPlayer ? "PlayerDefence" : "EnemyDefence"));
    PreStartAction();
}

void Umbrella::BeforeRound() {
    // The pre-start action runs before each round, even when the umbrella is still open.
    PreStartAction();
    if (isUmbrellaOpen) return;
    EnableCollider(true);
    Play("open_umbrella");
    if (smoke) smoke->Play();
    isUmbrellaOpen = true;
}

void Umbrella::ResetWeapons() {
    EquipmentBase::ResetWeapons();
    if (!isUmbrellaOpen) return;
    isUmbrellaOpen = false;
    EnableCollider(false);
    if (_skeletonAnimation) _skeletonAnimation->ClearTracks();
    auto* effect = _effect ? _effect->GetGameObject() : nullptr;
    if (effect) effect->SetActive(true);
    // The effect object may be destroyed during the shake, so the callback checks the reference
    // before hiding it.
    engine::Ref<engine::GameObject> effectHeld(effect);
    // Two loops of 0.2 s delay the closing animation by 0.4 s, while the collider is already off.
    engine::TweenShakeRotation(GetTransform(), SHAKE_SECONDS, SHAKE_DEGREES, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true)
        ->SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([this, effectHeld] {
            Play("close_umbrella");
            if (auto* object = effectHeld.Get()) object->SetActive(false);
        });
}

void Umbrella::OnTriggerEnter2D(engine::Collider2D& other) {
    // Decided by what the object is (a copy of the stone template), not by its name.
    if (other.GetGameObject() && other.Owner().GetComponent<CatapultBomb>()) Play("deformation");
}

void Umbrella::StopAnimation() {
    if (_skeletonAnimation) _skeletonAnimation->ClearTracks();
    // The fader is looked up on first use and kept for later calls.
    if (!_fader) _fader = GetComponent<Library::Effects::VorrItemsDOFader>();
    if (_fader) _fader->DOFadeVorr(0, 1, 0);
}

} // namespace App::Battle
