/*
 * Keeps the addresses of both fighters without owning them, so they must outlive their use through
 * this record.
 */
#include "battle/BattleStateInfoHandler.h"

#include "battle/BattleViewController.h"
#include "engine/PlayerPrefs.h"

namespace App::Battle {

void BattleStateInfoHandler::SetCardsHandlers(IVorrelController& player, IVorrelController& enemy) {
    _player = &player;
    _enemy = &enemy;
    engine::PlayerPrefs::SetInt(BattleViewController::AUTO_MODE_PREF, 0);
}

} // namespace App::Battle
