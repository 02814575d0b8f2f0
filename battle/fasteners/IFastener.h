#pragma once
#include <functional>

#include "battle/ActivationState.h"
#include "core/WeaponType.h"
#include "core/WeaponActionType.h"

class Card;
class ICardInfo;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace App::Battle {

class AbstractFastener;
class IEquipment;

// A bath mount as the equip service, the fight and the fighters see it. Mounts are scanned in the bath
// template's list order everywhere.
class IFastener {
public:
    // Told of each weapon the mount sets up: (equipment, hasFastener, level).
    using Callback = std::function<void(IEquipment*, bool, int)>;

    virtual ~IFastener() = default;
    virtual AbstractFastener* GetFastener() = 0;
    virtual engine::Transform& GetFastenerTransform() = 0;
    virtual IEquipment* GetCurrentEquipment() const = 0;
    virtual bool IsFreeFastener(SetupsScript::WeaponType kind) const = 0;
    virtual void SetupWeapon(const ICardInfo& cardInfo, bool isPlayer, int round, Card* cardObject, bool isGarage) = 0;
    virtual SetupsScript::WeaponActionType GetActionType() const = 0;
    virtual engine::GameObject* GetWeaponObject() const = 0;
    virtual void AddListener(Callback callback) = 0;
    virtual void ActivateWeapon(ActivationState stage) = 0;
    virtual void ActivateWeapon(SetupsScript::WeaponType kind) = 0;
    virtual void DeactivateWeapon(SetupsScript::WeaponActionType actionType) = 0;
};

} // namespace App::Battle
