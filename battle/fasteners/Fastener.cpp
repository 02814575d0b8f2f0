/*
 * Puts a weapon on a mount, starts and stops it, and takes it off again. SetupWeapon builds the
 * weapon object from the setup's template, stores its equipment and card, then tells the listener.
 * From then on the activation and deactivation calls go through _equipment, and do nothing while
 * it is null. BackCardFromFastener and ClearFasteners undo the setup. Start has to run first for
 * the fades to have a backing sprite to work on.
 */
#include "battle/fasteners/Fastener.h"

#include "battle/BathFastenersHandler.h"
#include "battle/IEquipment.h"
#include "core/CardInfo.h"
#include "core/WeaponData.h"
#include "core/utils/ReflectionUtils.h"
#include "engine/GameObject.h"
#include "engine/container/Scopes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "garage/WeaponSetup.h"
#include "garage/card/Card.h"

namespace App::Battle {

using SetupsScript::WeaponType;

void Fastener::Start() {
    parentSpriteRenderer = parent ? parent->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Kept so that SetScaleToStartValue can bring the mount back after others have scaled it.
    localScale = GetTransform().LocalScale();
    _handler = Owner().GetComponentInParent<BathFastenersHandler>();
    DoFadeParentFastener(0, 0.5f);
}

void Fastener::ValidateIcon() {
    if (!fastenerRenderer) return;
    fastenerRenderer->sprite.clear();
    for (const auto& icon : _iconses)
        if (icon.ActionType == _actionType) {
            fastenerRenderer->sprite = icon.renderer;
            return;
        }
}

void Fastener::SetupWeapon(std::shared_ptr<ICardInfo> cardInfo, bool, int, ::Card* cardObject, bool) {
    const auto kind = static_cast<WeaponType>(cardInfo->GetCardType());
    const auto& view = _setup->Require(kind);
    engine::GameObject* weaponParent = parent;
    if (kind == WeaponType::SNAKE_TUBE || kind == WeaponType::UMBRELLA) {
        auto* hub = _handler ? _handler : Owner().GetComponentInParent<BathFastenersHandler>();
        auto* special = hub ? hub->GetFastenerByType(kind) : nullptr;
        weaponParent = special ? &special->Owner() : nullptr; // none: at the scene root
    }
    // The weapon is made before the mount takes the card: one that cannot be made leaves the mount free.
    auto* made = engine::Scopes::OfScene(*Owner().GetScene()).Instantiate(view.WeaponObject, weaponParent);
    auto* equipment = made->GetComponent<IEquipment>();
    if (!equipment) {
        engine::GameObject::Destroy(made);
        throw std::logic_error("The weapon template '" + view.WeaponObject + "' carries no equipment");
    }
    // Nothing above this line changes the mount, so the throw leaves its previous card, counters
    // and weapon as they were.
    ActiveRoundCount = 0;
    RoundsDuration = view.RoundDuration;
    CardObject = cardObject;
    weapon = made;
    if (kind == WeaponType::SHOWER)
        if (auto* sprite = made->GetComponentInChildren<engine::SpriteRenderer>(true))
            sprite->sortingLayerName = "Default";
    _card = std::move(cardInfo);

    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(kind);
    if (row && row->ActionType() == SetupsScript::WeaponActionType::ATTACK_LONG_DISTANCE) DoFadeParentFastener(1, 0.5f);

    _equipment = equipment;
    // The level is read through _card because cardInfo was moved from above and is empty by now.
    const int level = _card->GetLevel();
    _equipment->Setup(view, level, this);
    // Told last, so the listener gets equipment that has already been through Setup.
    if (callback) callback(_equipment, true, level);
}

// Acts only when the equipment's own stage equals the given one. The round is counted before the
// kind is checked, so a paddle goes from 0 to 1 here without StartAction being called.
void Fastener::ActivateWeapon(ActivationState stage) {
    if (!_equipment || _equipment->GetActivationState() != stage) return;
    ++ActiveRoundCount;
    if (_equipment->GetWeaponType() != WeaponType::PADDLE) _equipment->StartAction();
}

// Starts the weapon by kind whatever its stage, and leaves ActiveRoundCount alone.
void Fastener::ActivateWeapon(WeaponType kind) {
    if (_equipment && _equipment->GetWeaponType() == kind) _equipment->StartAction();
}

void Fastener::DeactivateWeapon(SetupsScript::WeaponActionType actionType) {
    if (!_equipment) return;
    const auto* view = _equipment->GetWeaponView();
    if (!view) return;
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(view->Type);
    if (row && row->ActionType() == actionType) _equipment->StopAction();
}

void Fastener::DestroyWeapon() {
    if (auto* object = weapon.Get()) engine::GameObject::Destroy(object);
    weapon.Reset();
}

void Fastener::BackCardFromFastener() {
    // A blocked mount is not free even when empty, so it passes this check; the steps below accept
    // a missing weapon, and the block stays.
    if (IsFreeFastener(WeaponType::NONE)) return;
    _equipment = nullptr;
    _card.reset();
    CardObject.Reset();
    botWillUseThisFastener = false;
    DestroyWeapon();
    DoFadeParentFastener(0, 0.5f);
}

void Fastener::ClearFasteners() {
    if (IsFreeFastener(WeaponType::NONE)) return;
    _card.reset();
    _equipment = nullptr;
    DestroyWeapon();
    DoFadeParentFastener(0, 0.5f);
}

void Fastener::BlockFastener() {
    if (fastenerBlocker) fastenerBlocker->SetActive(true);
    _isBlocked = true;
}

void Fastener::DoFadeParentFastener(float alpha, float duration) {
    auto* sprite = parentSpriteRenderer;
    // A mount without a parent, or whose parent has no sprite, has nothing to fade.
    if (!engine::IsAlive(sprite)) return;
    engine::TweenValue<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, alpha,
                              duration)
        ->SetTarget(*sprite);
}

void Fastener::SetScaleToStartValue() { engine::TweenScale(GetTransform(), localScale, 0.2f); }

} // namespace App::Battle
