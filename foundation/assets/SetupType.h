#pragma once
#include <cstdint>

#include "engine/Enum.h"

namespace CodeBase::Infrastructure::AssetManagement {

// The settings records the settings loader finds by kind, named after their record types.
// No record type is named BossBathSetup; it has no row.
VORREL_ENUM(SetupType, int32_t, BathSetup = 0, WeaponSetup = 1, ChestSetup = 2, NameGenerator = 3, BossBathSetup = 4,
            BattleSetup = 5, TaskSetup = 6)

} // namespace CodeBase::Infrastructure::AssetManagement
