#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ChestTypes.h"

namespace App::Chests {

struct ChestCharacteristic {
    std::string chestName; // a localization term
    std::string chestIcon;
    int trophyCount = 0;      // cards the chest yields
    int trophyCost = 0;       // premium price shown in the chest dialog
    int readyTimeMinutes = 0; // unlock time
    int pointsToGet = 0;      // result-screen points needed to earn this kind
};

struct ChestView {
    ChestType Type = ChestType::NONE;
    std::string ChestObject; // template of the chest model
    ::App::Chests::ChestCharacteristic ChestCharacteristic;
};

// The chest kinds' display settings. Lookups take the first row of the kind, or nothing.
struct ChestSetup {
    std::vector<ChestView> ChestContainer;

    const ChestView* Get(ChestType type) const;
    const std::string* GetChestObject(ChestType type) const;
    const ChestCharacteristic* GetChestCharacteristic(ChestType type) const;
};

void from_json(const nlohmann::json& json, ChestCharacteristic& characteristic);
void from_json(const nlohmann::json& json, ChestView& view);
void from_json(const nlohmann::json& json, ChestSetup& setup);

} // namespace App::Chests
