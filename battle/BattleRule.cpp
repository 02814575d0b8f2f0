/*
 * Keeps a queue of state types and a position that wraps around it. The queue points to static
 * type_info objects, so it owns nothing.
 */
#include "battle/BattleRule.h"

#include <algorithm>
#include <stdexcept>

#include "battle/FightingState.h"
#include "battle/PlayerPreparingState.h"
#include "battle/PreBattleState.h"

namespace App::Battle {

const std::type_info& BattleRule::GetNextState() {
    if (_stateQueue.empty()) throw std::logic_error("the battle rule has no state left to hand out");
    // Wrapping before the read keeps the index valid, also after RemoveState has shortened the
    // queue. With three states the fourth call returns the first again.
    if (nextState >= _stateQueue.size()) nextState = 0;
    return *_stateQueue[nextState++];
}

void BattleRule::RemoveState(const std::type_info& state) {
    std::erase_if(_stateQueue, [&](const std::type_info* listed) { return *listed == state; });
}

RandomBattleRule::RandomBattleRule(bool) {
    _stateQueue = {&typeid(PreBattleState), &typeid(PlayerPreparingState), &typeid(FightingState)};
}

} // namespace App::Battle
