#pragma once
#include <string>
#include <vector>

#include "core/ChestTypes.h"
#include "engine/assets/FieldTable.h"

namespace App::Chests {

struct ChestCharacteristic {
    std::string chestName; // a localization term
    std::string chestIcon;
    int trophyCount = 0;      // cards the chest yields
    int trophyCost = 0;       // premium price shown in the chest dialog
    int readyTimeMinutes = 0; // unlock time
    int pointsToGet = 0;      // result-screen points needed to earn this kind

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("chestName", &ChestCharacteristic::chestName),
                                  engine::Field("chestIcon", &ChestCharacteristic::chestIcon),
                                  engine::Field("trophyCount", &ChestCharacteristic::trophyCount),
                                  engine::Field("trophyCost", &ChestCharacteristic::trophyCost),
                                  engine::Field("readyTimeMinutes", &ChestCharacteristic::readyTimeMinutes),
                                  engine::Field("pointsToGet", &ChestCharacteristic::pointsToGet));
    }
};

struct ChestView {
    ChestType Type = ChestType::NONE;
    std::string ChestObject; // template of the chest model
    ::App::Chests::ChestCharacteristic ChestCharacteristic;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("Type", &ChestView::Type),
                                  engine::Field("ChestObject", &ChestView::ChestObject),
                                  engine::Field("ChestCharacteristic", &ChestView::ChestCharacteristic));
    }
};

// The chest kinds' display settings. Lookups take the first row of the kind, or nothing.
struct ChestSetup {
    static constexpr const char* NAME = "ChestSetup"; // settings/ChestSetup.json

    std::vector<ChestView> ChestContainer;

    const ChestView* Get(ChestType type) const;
    const std::string* GetChestObject(ChestType type) const;
    const ChestCharacteristic* GetChestCharacteristic(ChestType type) const;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("ChestContainer", &ChestSetup::ChestContainer));
    }
};

} // namespace App::Chests
