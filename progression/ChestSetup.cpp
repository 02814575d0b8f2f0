/*
 * Reads the chests' display settings from JSON and looks them up by kind. GetChestObject and
 * GetChestCharacteristic both go through Get, so they agree on which row counts when a kind is
 * listed twice.
 */
#include "progression/ChestSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::Chests {

const ChestView* ChestSetup::Get(ChestType type) const {
    for (const auto& view : ChestContainer)
        if (view.Type == type) return &view;
    return nullptr;
}

const std::string* ChestSetup::GetChestObject(ChestType type) const {
    const auto* view = Get(type);
    // Points into the row itself rather than to a copy, so it is valid only while ChestContainer
    // stays unchanged.
    return view ? &view->ChestObject : nullptr;
}

const ChestCharacteristic* ChestSetup::GetChestCharacteristic(ChestType type) const {
    const auto* view = Get(type);
    return view ? &view->ChestCharacteristic : nullptr;
}

// The from_json functions stay in the namespace of their types because nlohmann::json finds them
// by argument-dependent lookup.
void from_json(const nlohmann::json& json, ChestCharacteristic& characteristic) {
    engine::ReadField(json, "chestName", characteristic.chestName);
    engine::ReadField(json, "chestIcon", characteristic.chestIcon);
    engine::ReadField(json, "trophyCount", characteristic.trophyCount);
    engine::ReadField(json, "trophyCost", characteristic.trophyCost);
    engine::ReadField(json, "readyTimeMinutes", characteristic.readyTimeMinutes);
    engine::ReadField(json, "pointsToGet", characteristic.pointsToGet);
}

void from_json(const nlohmann::json& json, ChestView& view) {
    engine::ReadField(json, "Type", view.Type);
    engine::ReadField(json, "ChestObject", view.ChestObject);
    engine::ReadField(json, "ChestCharacteristic", view.ChestCharacteristic);
}

void from_json(const nlohmann::json& json, ChestSetup& setup) {
    engine::ReadField(json, "ChestContainer", setup.ChestContainer);
}

} // namespace App::Chests
