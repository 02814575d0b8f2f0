#include "battle/weapons/OneActionEquipmentBase.h"

#include "battle/BathFastenersHandler.h"
#include "battle/IFastener.h"
#include "battle/VorrelController.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "garage/WeaponView.h"

namespace App::Battle {

BathFastenersHandler* OneActionEquipmentBase::OwnHub() const {
    if (_controller)
        if (auto* hub = _controller->GetVorrelInfo().BathFastenersHandler.Get()) return hub;
    return Owner().GetComponentInParent<BathFastenersHandler>();
}

void OneActionEquipmentBase::SetupCollision(bool isPlayer) {
    EquipmentBase::SetupCollision(isPlayer);
    const int layer = engine::LayerMask::NameToLayer(isPlayer ? "Player" : "Enemy");
    for (auto* spawner : waterSpawner) spawner->Owner().SetLayer(layer);
}

void OneActionEquipmentBase::PreStartAction() { PlayClip(preStartAnimation); }

void OneActionEquipmentBase::StartAction() {
    PlayClip(shoot);
    if (!_view) return;
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(_view->Type);
    if (!row || !row->IsNeedFastener()) return;
    auto* hub = OwnHub();
    if (hub)
        for (auto* mount : hub->GetFasteners())
            if (mount->IsFreeFastener(_view->Type)) {
                Owner().SetActive(true);
                GetTransform().SetPosition(mount->GetFastenerTransform().Position());
                return;
            }
    engine::GameObject::Destroy(GetGameObject());
}

void OneActionEquipmentBase::TakeIntoHand() {
    auto* hub = OwnHub();
    _skeleton = hub ? hub->GetSkeletonAnimations() : nullptr;
    if (hub) hub->TakeBombAnim();
}

void OneActionEquipmentBase::ListenForThrow() {
    auto* skeleton = _skeleton.Get();
    if (!skeleton || _throwListener) return;
    _throwListener = skeleton->AddEventListener(
        [this](engine::TrackEntry& entry, const std::string& name) { ThrowBomb(entry, name); });
}

void OneActionEquipmentBase::PlayThrow() {
    auto* skeleton = _skeleton.Get();
    if (!skeleton) { // no creature to throw it: it leaves the hand at once
        engine::TrackEntry none;
        ThrowBomb(none, "throw");
        return;
    }
    skeleton->SetAnimation(0, "throw_bomb", false);
    skeleton->AddAnimation(0, "idle", false, 0);
}

void OneActionEquipmentBase::ThrowBomb(engine::TrackEntry&, const std::string& eventName) {
    if (eventName != "throw" || _thrown) return;
    _thrown = true;
    OnThrow();
    StopListeningForThrow();
}

void OneActionEquipmentBase::Launch(engine::Rigidbody2D* body, engine::Vector2 force, engine::GameObject* trail) const {
    if (body) {
        body->SetSimulated(true);
        body->AddForce({isPlayer ? force.x : -force.x, force.y});
    }
    if (trail) trail->SetActive(true);
}

bool OneActionEquipmentBase::FlewLongerThan(float lifeTime) {
    if (!_thrown) return false;
    _flying += engine::Time::Get().DeltaTime();
    return _flying >= lifeTime;
}

void OneActionEquipmentBase::StopListeningForThrow() {
    if (auto* skeleton = _skeleton.Get(); skeleton && _throwListener) skeleton->RemoveEventListener(_throwListener);
    _throwListener = 0;
}

void OneActionEquipmentBase::OnDestroy() { StopListeningForThrow(); }

void OneActionEquipmentBase::StopAction() {
    if (!IsDestroyed() && GetGameObject()) engine::GameObject::Destroy(GetGameObject());
}

} // namespace App::Battle
