/*
 * Answers from the mount's own state: the weapon reference, the block flag and the current
 * equipment.
 */
#include "battle/fasteners/AbstractFastener.h"

#include "engine/GameObject.h"

namespace App::Battle {

engine::GameObject* AbstractFastener::GetWeaponObject() const { return weapon.Get(); }

bool AbstractFastener::IsFreeFastener(SetupsScript::WeaponType) const { return !_isBlocked && _equipment == nullptr; }

} // namespace App::Battle
