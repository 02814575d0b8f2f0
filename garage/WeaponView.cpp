#include "garage/WeaponView.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

void from_json(const nlohmann::json& json, WeaponView& view) {
    engine::ReadField(json, "Type", view.Type);
    engine::ReadField(json, "WeaponObject", view.WeaponObject);
    engine::ReadField(json, "WeaponSprite", view.WeaponSprite);
    engine::ReadField(json, "FastenerSprite", view.FastenerSprite);
    engine::ReadField(json, "Mana", view.Mana);
    engine::ReadField(json, "RoundDuration", view.RoundDuration);
}

} // namespace App::SetupsScript
