/*
 * Heals the fighter when the item starts and lets animation events drive the spray, which plays no
 * part in the healing. StartAction leads to Heal, which also schedules the object's removal;
 * StopAction removes it earlier. SetupCollision prepares the droplets beforehand.
 */
#include "battle/water/HealWeaponBase.h"

#include <algorithm>

#include "battle/VorrelController.h"
#include "battle/VorrelStatsHandler.h"
#include "battle/water/Pluvik2D_Spawner.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweener.h"
#include "garage/CardCharactaristicsUtils.h"
#include "garage/WeaponView.h"

namespace App::Battle {

void HealWeaponBase::StartAction() {
    WaterUsedWeaponBase::StartAction();
    Owner().SetActive(true);
    Heal();
}

void HealWeaponBase::Heal() {
    auto* stats = _controller ? _controller->GetVorrelInfo().Stats() : nullptr;
    if (!stats || !_view) {
        engine::Log::Error("The heal item '" + Owner().Name() + "' has no fighter or card to heal by");
        return;
    }
    const float health = stats->CurrentHealthPointProperty();
    const auto heal = static_cast<float>(SetupsScript::CardCharactaristicsUtils().GetHealingPoint(level, _view->Type));
    // The sum is capped at the maximum: 80 health plus 50 healing with a maximum of 100 gives 100.
    stats->CurrentHealthPointProperty(std::min(health + heal, stats->MaxHealthPointProperty()));
    engine::DelayedCall(REMOVE_AFTER_SECONDS, [this] {
        engine::GameObject::Destroy(GetGameObject());
    })->SetTarget(*this);
}

void HealWeaponBase::AnimationEventInvoke() {
    for (auto* spawner : waterSpawner) spawner->Spawn();
}

void HealWeaponBase::SetupCollision(bool isPlayer) {
    WaterUsedWeaponBase::SetupCollision(isPlayer);
    for (auto* spawner : waterSpawner) {
        // The droplets must exist before their sorting order can be set, so a spawner that has
        // none creates them now.
        if (spawner->WaterDropsObjects.empty()) spawner->SetupParticles(false);
        for (auto* droplet : spawner->WaterDropsObjects)
            if (auto* sprite = droplet->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = 0;
    }
}

void HealWeaponBase::StopAction() {
    WaterUsedWeaponBase::StopAction();
    // The base call runs first, and the check avoids destroying an object that is already gone.
    if (!IsDestroyed()) engine::GameObject::Destroy(GetGameObject());
}

// Events with another name are left to the water gun's own handling.
bool HealWeaponBase::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != "AnimationEventInvoke") return WaterUsedWeaponBase::OnAnimationEvent(event);
    AnimationEventInvoke();
    return true;
}

} // namespace App::Battle
