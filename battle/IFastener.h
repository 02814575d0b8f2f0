#pragma once
#include <functional>
#include <memory>

#include "battle/ActivationState.h"
#include "core/WeaponActionType.h"
#include "core/WeaponType.h"

class ICardInfo;
class Card;
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace App::Battle {

class IEquipment;

// A bath mount: it takes one action type and holds at most one weapon of that type. The battle's
// fight controller starts and stops the mounted weapons through it, the fighter hears every weapon
// it sets up (AddListener), and the enemy's tactics reserve free mounts for the round.
class IFastener {
public:
    // What a mount reports when it has set a weapon up: the item, whether it sits on a mount, the
    // card's level.
    using EquippedCallback = std::function<void(IEquipment* equipment, bool hasFastener, int level)>;

    virtual ~IFastener() = default;

    virtual engine::Transform& GetFastenerTransform() = 0;
    virtual IEquipment* GetCurrentEquipment() const = 0;
    // Not blocked and holding no weapon.
    virtual bool IsFreeFastener(SetupsScript::WeaponType kind) const = 0;
    virtual void SetupWeapon(std::shared_ptr<ICardInfo> cardInfo, bool isPlayer, int round, ::Card* cardObject,
                             bool isGarage) = 0;
    virtual SetupsScript::WeaponActionType GetActionType() const = 0;
    virtual engine::GameObject* GetWeaponObject() const = 0;
    virtual void AddListener(EquippedCallback callback) = 0;
    // Starts the mounted weapon when it acts at that stage (and counts the activation).
    virtual void ActivateWeapon(ActivationState stage) = 0;
    // Starts the mounted weapon when it is of that kind (no count).
    virtual void ActivateWeapon(SetupsScript::WeaponType kind) = 0;
    // Stops the mounted weapon when its catalogue action type is that one.
    virtual void DeactivateWeapon(SetupsScript::WeaponActionType actionType) = 0;

    // The card of the mounted weapon, or null.
    virtual std::shared_ptr<ICardInfo> GetCard() const = 0;
    // Reserved by the enemy's tactics this round; the mount clears it when it gives its card back.
    virtual bool BotWillUseThisFastener() const = 0;
    virtual void BotWillUseThisFastener(bool reserved) = 0;
};

} // namespace App::Battle
