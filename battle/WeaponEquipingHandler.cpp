#include "battle/WeaponEquipingHandler.h"

#include "battle/IFastener.h"
#include "core/ICardInfo.h"

namespace App::Battle {

// The mounting itself (mana, armour, bath items) comes with the battle's weapons.
void WeaponEquipingHandler::EquipWeapon(std::shared_ptr<ICardInfo>, ::Card*, IFastener*, int) {}

} // namespace App::Battle
