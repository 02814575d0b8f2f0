#pragma once

namespace App::Battle {

// The record a battle's controller, state machine and states share; made empty for each battle.
class BattleStateInfoHandler {};

} // namespace App::Battle
