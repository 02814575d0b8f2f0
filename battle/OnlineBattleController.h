#pragma once
#include "battle/BattleController.h"

namespace App::Battle {

// The online battle: only the common set-up, no fighters of its own. No battle of the game asks for it.
class OnlineBattleController final : public BattleController {};

} // namespace App::Battle
