#pragma once
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace App::SetupsScript {

// The battle's settings record.
struct BattleSetup {
    int32_t StartManaPlayer = 0;
    int32_t StartManaEnemy = 0;
    // Minutes of the double-reward period that a rewarded video starts.
    int64_t X2BonusDuration = 0;
};

void from_json(const nlohmann::json& json, BattleSetup& setup);

} // namespace App::SetupsScript
