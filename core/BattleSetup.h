#pragma once
#include <cstdint>

#include "engine/assets/FieldTable.h"

namespace App::SetupsScript {

// The battle's settings record.
struct BattleSetup {
    static constexpr const char* NAME = "BattleSetup"; // settings/BattleSetup.json

    int32_t StartManaPlayer = 0;
    int32_t StartManaEnemy = 0;
    // Minutes of the double-reward period that a rewarded video starts.
    int64_t X2BonusDuration = 0;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("StartManaPlayer", &BattleSetup::StartManaPlayer),
                                  engine::Field("StartManaEnemy", &BattleSetup::StartManaEnemy),
                                  engine::Field("X2BonusDuration", &BattleSetup::X2BonusDuration));
    }
};

} // namespace App::SetupsScript
