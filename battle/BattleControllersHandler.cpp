/*
 * Maps each battle type to a function that makes its controller. Because functions are stored
 * rather than controllers, nothing is built until it is asked for, and two requests never share an
 * instance.
 */
#include "battle/BattleControllersHandler.h"

#include <stdexcept>
#include <string>

#include "battle/BossBattleController.h"
#include "battle/OnlineBattleController.h"
#include "battle/RandomBattleController.h"

namespace App::Battle {

namespace {
// Returns the base pointer, so that every controller class yields a function of the one type the
// map holds.
template <class T>
std::unique_ptr<IBattleController> Make() {
    return std::make_unique<T>();
}
} // namespace

BattleControllersHandler::BattleControllersHandler()
    : _controllers{{BattleType::RANDOM, Make<RandomBattleController>},
                   {BattleType::BOSS, Make<BossBattleController>},
                   {BattleType::ONLINE, Make<OnlineBattleController>}} {}

std::unique_ptr<IBattleController> BattleControllersHandler::GetBattleController(BattleType battleType) const {
    auto found = _controllers.find(battleType);
    if (found == _controllers.end())
        throw std::out_of_range("The given key '" + engine::EnumName(battleType) +
                                "' was not present in the dictionary.");
    return found->second();
}

} // namespace App::Battle
