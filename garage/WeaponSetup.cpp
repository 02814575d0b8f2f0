/*
 * Looks up weapon settings by a linear scan of the rows. Get is the base lookup: the object and
 * sprite getters pass its null on, and Require turns it into an exception. Results point into
 * WeaponsContainer, so they hold only while that vector is unchanged.
 */
#include "garage/WeaponSetup.h"

#include <stdexcept>

#include "core/WeaponData.h"
#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

const WeaponView* WeaponSetup::Get(WeaponType type) const {
    for (const auto& view : WeaponsContainer)
        if (view.Type == type) return &view;
    return nullptr;
}

const std::string* WeaponSetup::GetWeaponObject(WeaponType type) const {
    const auto* view = Get(type);
    return view ? &view->WeaponObject : nullptr;
}

const std::string* WeaponSetup::GetWeaponSprite(WeaponType type) const {
    const auto* view = Get(type);
    return view ? &view->WeaponSprite : nullptr;
}

const WeaponView& WeaponSetup::Require(WeaponType type) const {
    if (const auto* view = Get(type)) return *view;
    throw std::out_of_range("WeaponSetup has no WeaponView row for " + engine::EnumName(type));
}

// Require comes first, so a kind without a row throws before its attribute is read.
WeaponActionType WeaponSetup::GetWeaponActionType(WeaponType type) const {
    return Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(Require(type).Type)->ActionType();
}

} // namespace App::SetupsScript
