/*
 * Turns an item's start into a charge by one of the two fighters. Awake subscribes to the battle
 * event and Start looks up the opponent, after which StartAction picks who moves from
 * moveToVorrOrNot. The event and UseWeapon both lead to StartAction, while the clips' events come
 * back through OnAnimationEvent to switch the effect child.
 */
#include "battle/equipment/AntiFreezeWeaponBase.h"

#include <nlohmann/json.hpp>

#include "battle/CustomEventManager.h"
#include "battle/VorrelController.h"
#include "battle/VorrelMoverHandler.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/assets/JsonFields.h"

namespace App::Battle {

void AntiFreezeWeaponBase::Awake() {
    EquipmentBase::Awake();
    CustomEventManager::AntiFreezeState().AddListener([this] { StartAction(); }, this);
}

void AntiFreezeWeaponBase::Start() {
    // In the "Main" scene, or without a fighter above the item, anotherVorr stays null.
    if (engine::SceneManager::Get().ActiveScene().Name() != "Main" && _controller)
        anotherVorr = _controller->GetEnemy();
}

void AntiFreezeWeaponBase::UseWeapon(bool isAttack) {
    if (isAttack) StartAction();
    else StopAction();
}

void AntiFreezeWeaponBase::StartAction() {
    PlayClip(shoot);
    PlaySound(shootAudio, 1.0f);
    IVorrelController* charging = moveToVorrOrNot ? _controller : anotherVorr;
    // Without a chosen fighter or its mover, the clip and sound still play and nobody charges.
    if (auto* mover = charging ? charging->GetVorrelInfo().MoverHandler.get() : nullptr) mover->GoToVorr();
}

// Unlike the base's version, this leaves the finished-work flag as it is.
void AntiFreezeWeaponBase::StopAction() { PlayClip(cantWork); }

void AntiFreezeWeaponBase::ShowEffect() {
    if (effect) effect->SetActive(true);
}

void AntiFreezeWeaponBase::StopEffect() {
    if (effect) effect->SetActive(false);
}

bool AntiFreezeWeaponBase::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "ShowEffect") ShowEffect();
    else if (event.functionName == "StopEffect") StopEffect();
    else return EquipmentBase::OnAnimationEvent(event);
    return true;
}

void ReadAntiFreezeData(const nlohmann::json& data, AntiFreezeWeaponBase& item) {
    ReadEquipmentData(data, item);
    // The base reader treats both fields as optional, so they are checked here, after it has run.
    if (item.shoot.empty()) throw engine::DataError("", "shoot", "an anti-freeze item needs its shoot clip");
    if (item.shootAudio.empty()) throw engine::DataError("", "shootAudio", "an anti-freeze item needs its shoot sound");
    engine::ReadOptionalField(data, "cantWork", item.cantWork);
    engine::ReadOptionalField(data, "moveToVorrOrNot", item.moveToVorrOrNot);
    item.effect = engine::GameObject::Create("Effect", &item.Owner());
    item.effect->SetActive(false);
}

} // namespace App::Battle
