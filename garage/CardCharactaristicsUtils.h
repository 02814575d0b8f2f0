#pragma once
#include <cstdint>

#include "core/BathType.h"
#include "core/WeaponType.h"

namespace App::SetupsScript {

// A card's numbers at a level: the kind's base value times 1.18 to the power of the level, each
// characteristic with its own precision and rounding. Nothing of it is stored.
class CardCharactaristicsUtils {
public:
    int32_t GetAttackValueByLevel(int level, WeaponType type) const;
    int64_t GetArmorValueByLevel(int level, WeaponType type) const;
    // The Mana of the kind's WeaponView row, whatever the level; a kind without a row is
    // std::out_of_range.
    int32_t GetManaCostByLevel(int level, WeaponType type) const;
    int32_t GetHealthPointValueByLevel(int level, WeaponType type) const;
    int32_t GetHealingPoint(int level, WeaponType type) const;
    // isPlayer does not change the value.
    int64_t GetBathHPValueByLevel(int level, BathType type, bool isPlayer) const;
};

} // namespace App::SetupsScript
