#pragma once
#include <vector>

#include "battle/ActivationState.h"
#include "core/WeaponActionType.h"
#include "core/WeaponType.h"

namespace engine {
class GameObject;
}
namespace App::SetupsScript {
struct WeaponView;
}

namespace App::Battle {

class Fastener;

// A mounted item (a weapon, a bath item, a defence item): the one way the mounts, the equip
// service, the fighters and the fight controller reach it. The item's scene object carries it.
class IEquipment {
public:
    virtual ~IEquipment() = default;

    virtual engine::GameObject* GetObject() = 0;
    virtual void UseWeapon(bool isAttack) = 0;
    // Set by the fighter once the item has been given its collisions.
    virtual bool isUsed() const = 0;
    virtual void isUsed(bool used) = 0;
    virtual void PreStartAction() = 0;
    virtual void StartAction() = 0;
    virtual void StopAction() = 0;
    virtual void StopAnimation() = 0;
    virtual void ResetWeapons() = 0;
    virtual SetupsScript::WeaponType GetWeaponType() const = 0;
    virtual ActivationState GetActivationState() const = 0;
    virtual SetupsScript::WeaponActionType GetWeaponActionType() const = 0;
    // The item's side and collision layers.
    virtual void SetupCollision(bool isPlayer) = 0;
    virtual void SetupCollisionBomb(bool isPlayer) = 0;
    virtual std::vector<SetupsScript::WeaponType> GetContrWeaponType() const = 0;
    virtual void Setup(const SetupsScript::WeaponView& view, int level, Fastener* weaponFastener) = 0;
    virtual void Heal() = 0;
    virtual const SetupsScript::WeaponView* GetWeaponView() const = 0;
    virtual bool IsWeaponFinishedWork() const = 0;
    virtual void DoFadeWeapon(float alpha, float duration) = 0;
    virtual void EnableCollider(bool enable) = 0;
};

} // namespace App::Battle
