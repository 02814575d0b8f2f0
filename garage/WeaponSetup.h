#pragma once
#include <string>
#include <vector>

#include "core/WeaponActionType.h"
#include "engine/assets/FieldTable.h"
#include "garage/WeaponView.h"

namespace App::SetupsScript {

// The weapon settings record: one WeaponView row per weapon kind. Lookups take the first row of the
// kind, or nothing.
struct WeaponSetup {
    static constexpr const char* NAME = "WeaponSetup"; // settings/WeaponSetup.json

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

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("WeaponsContainer", &WeaponSetup::WeaponsContainer));
    }
};

} // namespace App::SetupsScript
