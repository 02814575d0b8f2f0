#pragma once
#include "battle/water/WaterUsedWeaponBase.h"

namespace App::Battle {

// The plain water gun: all of its behaviour is the water gun's.
class Blaster final : public WaterUsedWeaponBase {};

} // namespace App::Battle
