#pragma once
#include <functional>
#include <map>
#include <memory>

#include "battle/IBattleController.h"
#include "core/BattleType.h"

namespace App::Battle {

// Which controller class runs which kind of battle; a new handler is made for each battle.
class BattleControllersHandler {
public:
    BattleControllersHandler();

    // A new controller of the kind; a kind without a controller (NONE) is std::out_of_range.
    std::unique_ptr<IBattleController> GetBattleController(BattleType battleType) const;

private:
    std::map<BattleType, std::function<std::unique_ptr<IBattleController>()>> _controllers;
};

} // namespace App::Battle
