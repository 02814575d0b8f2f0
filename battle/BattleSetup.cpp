/*
 * Fills a BattleSetup from JSON; nlohmann's library finds from_json through the record's
 * namespace, so the function must stay in it.
 */
#include "battle/BattleSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

void from_json(const nlohmann::json& json, BattleSetup& setup) {
    engine::ReadField(json, "StartManaPlayer", setup.StartManaPlayer);
    engine::ReadField(json, "StartManaEnemy", setup.StartManaEnemy);
    engine::ReadField(json, "X2BonusDuration", setup.X2BonusDuration);
}

} // namespace App::SetupsScript
