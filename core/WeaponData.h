#pragma once
#include <cstdint>
#include <span>

#include "core/FilterType.h"
#include "core/WeaponActionType.h"
#include "core/WeaponType.h"
#include "core/utils/ReflectionUtils.h"

namespace App::SetupsScript {

// The fixed catalogue row of a weapon kind: its battle role, its card family, whether it needs a
// mount, and the base numbers of the card formulas. Read with ReflectionUtils::GetAttribute.
class WeaponData {
public:
    constexpr WeaponData(WeaponActionType actionType, Dialogs::Merge::FilterType filterType, bool isNeedFastener,
                         int64_t baseAttack, int64_t baseHealthPoint, int64_t heal, int64_t accuracy,
                         int64_t passiveDamage, int64_t powerGroup, int32_t manaCost, int32_t roundsDuration,
                         bool isArmor, int64_t baseArmorPoint)
        : _filterType(filterType), _actionType(actionType), _isNeedFastener(isNeedFastener), _baseAttack(baseAttack),
          _baseHealthPoint(baseHealthPoint), _heal(heal), _accuracy(accuracy), _passiveDamage(passiveDamage),
          _powerGroup(powerGroup), _manaCost(manaCost), _roundsDuration(roundsDuration), _isArmor(isArmor),
          _armor(baseArmorPoint) {}

    constexpr ::App::Dialogs::Merge::FilterType FilterType() const { return _filterType; }
    constexpr ::App::SetupsScript::WeaponActionType ActionType() const { return _actionType; }
    constexpr bool IsNeedFastener() const { return _isNeedFastener; }
    constexpr int64_t BaseAttackProperty() const { return _baseAttack; }
    constexpr int64_t BaseHealthPointProperty() const { return _baseHealthPoint; }
    constexpr int64_t HealProperty() const { return _heal; }
    constexpr int64_t AccuracyProperty() const { return _accuracy; }
    constexpr int64_t PassiveDamageProperty() const { return _passiveDamage; }
    constexpr int64_t PowerGroup() const { return _powerGroup; }
    // Carried only: the battle charges and counts the WeaponView's Mana and RoundDuration.
    constexpr int32_t ManaCost() const { return _manaCost; }
    constexpr int32_t RoundsDuration() const { return _roundsDuration; }
    constexpr bool IsArmor() const { return _isArmor; }
    constexpr int64_t ArmorProperty() const { return _armor; }

private:
    ::App::Dialogs::Merge::FilterType _filterType;
    ::App::SetupsScript::WeaponActionType _actionType;
    bool _isNeedFastener;
    int64_t _baseAttack;
    int64_t _baseHealthPoint;
    int64_t _heal;
    int64_t _accuracy;
    int64_t _passiveDamage;
    int64_t _powerGroup;
    int32_t _manaCost;
    int32_t _roundsDuration;
    bool _isArmor;
    int64_t _armor;
};

// The catalogue: one row for every weapon kind.
std::span<const Library::Utils::AttributeRow<WeaponType, WeaponData>> AttributeTable(WeaponType*, WeaponData*);

} // namespace App::SetupsScript
