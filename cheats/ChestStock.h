#pragma once
#include <cstdint>

#include "core/ChestTypes.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace Core::Cheats {

// Adds to the stored stock of a chest kind (a negative amount takes away, never below 0) and saves
// the chest rows. False, with a warning in the log, when the rows hold no row of the kind.
bool AddChestStock(CodeBase::Infrastructure::IDataService& data, App::Chests::ChestType type, int32_t amount);

} // namespace Core::Cheats
