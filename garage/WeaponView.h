#pragma once
#include <cstdint>
#include <string>

#include "core/WeaponType.h"
#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// One weapon kind's row of the weapon settings: its template, pictures, and the mana cost and round
// duration the battle charges and counts (not the catalogue's figures).
struct WeaponView {
    WeaponType Type = WeaponType::NONE;
    std::string WeaponObject;   // template name
    std::string WeaponSprite;   // the card picture
    std::string FastenerSprite; // the mount picture
    int32_t Mana = 0;           // a card is usable when the available mana is at least this
    int32_t RoundDuration = 0;  // activations a mounted weapon lasts

    const std::string& GetSprite() const { return WeaponSprite; }

    static constexpr auto Fields() {
        return engine::JsonFields(
            engine::Field("Type", &WeaponView::Type), engine::Field("WeaponObject", &WeaponView::WeaponObject),
            engine::Field("WeaponSprite", &WeaponView::WeaponSprite),
            engine::Field("FastenerSprite", &WeaponView::FastenerSprite), engine::Field("Mana", &WeaponView::Mana),
            engine::Field("RoundDuration", &WeaponView::RoundDuration));
    }
};

} // namespace App::SetupsScript
