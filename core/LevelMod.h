#pragma once
#include <cstdint>

#include "engine/assets/FieldTable.h"

namespace App::Chests {

// A level and its weight in a weighted draw of levels: the chests' loot levels and, as
// BossLevelMod, the bosses' bath levels.
struct LevelMod {
    int level = 0;
    int64_t chance = 0; // weight

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("level", &LevelMod::level), engine::Field("chance", &LevelMod::chance));
    }
};

} // namespace App::Chests
