#include "battle/WeightsRandomBathSettings.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

void from_json(const nlohmann::json& json, Weight& weight) {
    engine::ReadField(json, "mod", weight.mod);
    engine::ReadField(json, "weightAmount", weight.weightAmount);
}

void from_json(const nlohmann::json& json, WeightSetting& setting) {
    engine::ReadField(json, "battlesCount", setting.battlesCount);
    engine::ReadField(json, "weight", setting.weight);
    engine::ReadField(json, "levelWeight", setting.levelWeight);
    engine::ReadField(json, "weaponLevelWeight", setting.weaponLevelWeight);
    if (setting.weight.empty()) throw engine::DataError("", "weight", "a row needs at least one bath-kind modifier");
    if (setting.levelWeight.empty())
        throw engine::DataError("", "levelWeight", "a row needs at least one level modifier");
}

void from_json(const nlohmann::json& json, WeightsRandomBathSettings& settings) {
    engine::ReadField(json, "weights", settings.weights);
    const bool forEveryPlayer = std::any_of(settings.weights.begin(), settings.weights.end(),
                                            [](const WeightSetting& row) { return row.battlesCount <= 0; });
    if (!forEveryPlayer) throw engine::DataError("", "weights", "no row serves a player without won battles");
}

} // namespace App::SetupsScript
