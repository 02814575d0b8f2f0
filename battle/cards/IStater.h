#pragma once
#include "core/WeaponActionType.h"

namespace App::Battle {

class WeaponEquipingHandler;

// What a battle card's drag is told from outside: whether dragging is active, whether the card can be paid
// for, the equip service it plays through and its action type.
class IStater {
public:
    virtual ~IStater() = default;
    virtual void SetActivateDrag(bool active) = 0;
    virtual void SetMana(bool mana) = 0;
    virtual void SetTargets(WeaponEquipingHandler* equipingHandler) = 0;
    virtual void SetWeaponActionType(SetupsScript::WeaponActionType actionType) = 0;
};

} // namespace App::Battle
