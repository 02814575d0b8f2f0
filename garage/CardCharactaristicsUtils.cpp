#include "garage/CardCharactaristicsUtils.h"

#include <cmath>
#include <limits>

#include "core/BathAttribute.h"
#include "core/WeaponData.h"
#include "engine/assets/Settings.h"
#include "garage/WeaponSetup.h"

namespace App::SetupsScript {
namespace {

// The growth factor: 1.18 as a single-precision constant widened to double, and as a double.
constexpr double GROWTH_SINGLE = static_cast<double>(1.18f);
constexpr double GROWTH_DOUBLE = 1.18;

// Drops the fraction into a 32-bit integer; values beyond the range saturate.
int32_t ToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// To a whole number, halves away from zero.
int32_t Rounded(double value) { return ToInt32(std::round(value)); }

// Every weapon kind carries its catalogue row.
const WeaponData& Row(WeaponType type) { return *Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(type); }

} // namespace

int32_t CardCharactaristicsUtils::GetAttackValueByLevel(int level, WeaponType type) const {
    return Rounded(std::pow(GROWTH_SINGLE, level) * static_cast<double>(Row(type).BaseAttackProperty()));
}

int64_t CardCharactaristicsUtils::GetArmorValueByLevel(int level, WeaponType type) const {
    return Rounded(std::pow(GROWTH_DOUBLE, level) * static_cast<double>(Row(type).ArmorProperty()));
}

int32_t CardCharactaristicsUtils::GetManaCostByLevel(int, WeaponType type) const {
    // The card formulas fetch the weapon settings themselves, as the settings loader hands them to
    // plain code; a local read: the record is there when the call returns, so no caller waits.
    return engine::Settings::Load<WeaponSetup>().Require(type).Mana;
}

int32_t CardCharactaristicsUtils::GetHealthPointValueByLevel(int level, WeaponType type) const {
    return ToInt32(std::pow(GROWTH_SINGLE, level) * static_cast<double>(Row(type).BaseHealthPointProperty()));
}

int32_t CardCharactaristicsUtils::GetHealingPoint(int level, WeaponType type) const {
    // Power and product in single precision, then rounded in double.
    const float power = static_cast<float>(std::pow(GROWTH_SINGLE, level));
    const float product = power * static_cast<float>(Row(type).HealProperty());
    return Rounded(static_cast<double>(product));
}

int64_t CardCharactaristicsUtils::GetBathHPValueByLevel(int level, BathType type, bool) const {
    const auto& row = *Library::Utils::ReflectionUtils::GetAttribute<BathAttribute>(type);
    return Rounded(std::pow(GROWTH_SINGLE, level) * static_cast<double>(row.HP()));
}

} // namespace App::SetupsScript
