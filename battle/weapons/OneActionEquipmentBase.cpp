/*
 * Gives single-use items their start and their end. StartAction plays the clip and, for a kind
 * whose catalogue row asks for a fastener, looks for a free mount through OwnHub; StopAction
 * destroys what is left. Since the start itself can destroy the item, a derived start has to check
 * IsDestroyed before it goes on.
 */
#include "battle/weapons/OneActionEquipmentBase.h"

#include "battle/BathFastenersHandler.h"
#include "battle/IFastener.h"
#include "battle/VorrelController.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "garage/WeaponView.h"

namespace App::Battle {

BathFastenersHandler* OneActionEquipmentBase::OwnHub() const {
    // The fighter's own hub comes first; the search up the parents serves an item without a
    // controller or a fighter without a hub.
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
                // Only the world position is taken from the mount; the item keeps its parent.
                GetTransform().SetPosition(mount->GetFastenerTransform().Position());
                return;
            }
    // Reached when there is no hub or when each of its mounts is taken.
    engine::GameObject::Destroy(GetGameObject());
}

void OneActionEquipmentBase::StopAction() {
    if (!IsDestroyed() && GetGameObject()) engine::GameObject::Destroy(GetGameObject());
}

} // namespace App::Battle
