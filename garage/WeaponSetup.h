#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "garage/WeaponView.h"
#include "core/WeaponActionType.h"

namespace App::SetupsScript {

// The weapon settings record: one WeaponView row per weapon kind. Lookups take the first row of the
// kind, or nothing.
struct WeaponSetup {
    std::vector<WeaponView> WeaponsContainer;

    const std::vector<WeaponView>& GetList() const { return WeaponsContainer; }
    const WeaponView* Get(WeaponType type) const;
    const WeaponView* GetWeaponView(WeaponType type) const { return Get(type); }
    const std::string* GetWeaponObject(WeaponType type) const;
    const std::string* GetWeaponSprite(WeaponType type) const;
    // The catalogue's action type of the kind's row; a kind without a row is a configuration error
    // (std::out_of_range naming it).
    WeaponActionType GetWeaponActionType(WeaponType type) const;
    // The row of a kind that must have one, else the same configuration error.
    const WeaponView& Require(WeaponType type) const;
};

void from_json(const nlohmann::json& json, WeaponSetup& setup);

} // namespace App::SetupsScript
