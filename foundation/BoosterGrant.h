#pragma once
#include "core/BoosterType.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Boosters {

// Adds `amount` boosters of the kind to its stored BoosterInfo row and saves the booster table. The
// store seeds one row per kind; a kind without its row gets the row, so the boosters are not lost.
void GrantBoosters(CodeBase::Infrastructure::IDataService& dataService, BoosterType type, int amount);

} // namespace App::Boosters
