/*
 * Gives close weapons their contact damage, their hit clip and effect, and a push for the fighter
 * they strike. Solid and trigger contacts arrive through separate handlers and go on to two
 * virtual hooks, which both end in ContactDamage unless a derived weapon overrides them. The flag
 * isAnimAndEffectPlayed is shared with derived weapons: they may set it to end the damage of the
 * current action, and stopping or resetting clears it.
 */
#include "battle/weapons/CloseDistanceWeaponBase.h"

#include <nlohmann/json.hpp>

#include "battle/IDamagable.h"
#include "battle/VorrelController.h"
#include "battle/VorrelMoverHandler.h"
#include "core/IGameInfoService.h"
#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"

namespace App::Battle {
namespace {

// One hit box of a close weapon, in the weapon's template.
struct HitBox {
    // The only required field; a box given just a size sits at the weapon's origin and is a
    // trigger.
    engine::Vector2 size;
    engine::Vector2 position{0, 0};
    bool trigger = true;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("size", &HitBox::size),
                                  engine::OptionalField("position", &HitBox::position),
                                  engine::OptionalField("trigger", &HitBox::trigger));
    }
};

} // namespace

void CloseDistanceWeaponBase::Construct(CodeBase::Infrastructure::IGameInfoService* gameInfoService) {
    _gameInfoService = gameInfoService;
}

bool CloseDistanceWeaponBase::IsWaterSurface(const engine::GameObject& object) {
    return object.Tag() == "WaterSurface";
}

void CloseDistanceWeaponBase::SetupCollision(bool isPlayer) {
    // The parameter hides the member of the same name, hence this->; the checks below read the
    // parameter.
    this->isPlayer = isPlayer;
    const int layer = engine::LayerMask::NameToLayer(isPlayer ? "CloseWeaponPlayer" : "CloseWeaponEnemy");
    Owner().SetLayer(layer);
    // The colliders' objects need the layer too, since it is set per object and not inherited.
    // Passing true includes inactive children, which may be switched on later.
    for (auto* collider : Owner().GetComponentsInChildren<engine::Collider2D>(true)) collider->Owner().SetLayer(layer);
    // Without a game info service the fight counts as an ordinary one, so the enemy's effect is
    // mirrored.
    const bool bossFight = _gameInfoService && _gameInfoService->IsBossFight();
    if (!isPlayer && !bossFight && closeWeaponEffect) {
        auto& effect = closeWeaponEffect->GetTransform();
        auto scale = effect.LocalScale();
        // This negates the current value instead of setting a fixed one: 1 becomes -1, and a
        // second set-up of the same weapon would turn it back to 1.
        scale.x = -scale.x;
        effect.SetLocalScale(scale);
    }
}

void CloseDistanceWeaponBase::StartCloseAction() {
    EquipmentBase::StartAction();
    PlayClip(closeAnim);
}

void CloseDistanceWeaponBase::StartAction() { StartCloseAction(); }

void CloseDistanceWeaponBase::StopAction() {
    EquipmentBase::StopAction();
    // Opens the next action for hits; a weapon that set the flag would otherwise deal no contact
    // damage again until a reset.
    isAnimAndEffectPlayed = false;
}

void CloseDistanceWeaponBase::ResetWeapons() {
    EquipmentBase::ResetWeapons();
    isAnimAndEffectPlayed = false;
}

void CloseDistanceWeaponBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // Both references are checked here because the hooks take the object and its collider by
    // reference.
    if (!collision.otherObject || !collision.otherCollider) return;
    OnSolidContact(*collision.otherObject, *collision.otherCollider);
}

void CloseDistanceWeaponBase::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()) return;
    OnTriggerContact(other.Owner(), other);
}

void CloseDistanceWeaponBase::OnSolidContact(engine::GameObject& other, engine::Collider2D&) { ContactDamage(other); }
void CloseDistanceWeaponBase::OnTriggerContact(engine::GameObject& other, engine::Collider2D&) { ContactDamage(other); }

void CloseDistanceWeaponBase::ContactDamage(engine::GameObject& other) {
    // This class reads the flag but does not set it, so a weapon that leaves it alone deals damage
    // at every new contact.
    if (isAnimAndEffectPlayed || IsWaterSurface(other)) return;
    // Only the touched object itself is asked, not its parents, unlike the search in KnockBack.
    auto* damagable = other.GetComponent<IDamagable>();
    if (!damagable) return;
    damagable->ApplyDamage(AttackValue(), true, true);
}

void CloseDistanceWeaponBase::PlayHit() {
    PlayClip(closeAnim);
    if (closeWeaponEffect) closeWeaponEffect->Play();
}

void CloseDistanceWeaponBase::KnockBack(engine::GameObject& other, int force, float delay) {
    // The collider touched may sit below the fighter in the hierarchy, so the search goes upwards;
    // an object with no fighter above it is not pushed.
    auto* fighter = other.GetComponentInParent<VorrelController>();
    if (!fighter) return;
    if (auto& mover = fighter->GetVorrelInfo().MoverHandler) mover->StopMoveRoutine(force, delay);
}

void ReadCloseWeaponData(const nlohmann::json& data, CloseDistanceWeaponBase& weapon) {
    ReadEquipmentData(data, weapon);
    engine::ReadOptionalField(data, "closeAnim", weapon.closeAnim);
    engine::ReadOptionalField(data, "closeWeaponEffectTemplate", weapon.closeWeaponEffectTemplate);
    auto& root = weapon.Owner();
    std::vector<HitBox> hitBoxes;
    engine::ReadOptionalField(data, "colliders", hitBoxes);
    for (const auto& hitBox : hitBoxes) {
        // All boxes are added to the weapon's root object, so only the offset sets them apart, and
        // their contacts reach the same handlers.
        auto* box = root.AddComponent<engine::BoxCollider2D>();
        box->SetOffset(hitBox.position);
        box->SetSize(hitBox.size);
        box->SetIsTrigger(hitBox.trigger);
    }
    // Created for every weapon read here, whatever its data says, so SetupCollision and PlayHit
    // find an effect.
    weapon.closeWeaponEffect = engine::GameObject::Create("Effect", &root)->AddComponent<engine::ParticleSystem>();
}

} // namespace App::Battle
