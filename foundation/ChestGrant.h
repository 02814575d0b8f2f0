#pragma once
#include "core/ChestTypes.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Chests {

struct ChestSetup;

// Adds `amount` unplaced chests of the kind to its stored ChestInfo row and saves the chest table.
// A kind without its row (the table is seeded when the garage first shows) gets the row, with the
// kind's unlock minutes and card count from the setup when one is given, so a chest won before that
// is not lost. Only MINI to GIGA have a stored count: any other value changes nothing.
void GrantChests(CodeBase::Infrastructure::IDataService& dataService, ChestType type, int amount,
                 const ChestSetup* setup = nullptr);

} // namespace App::Chests
