#include "battle/WeaponRemover.h"

#include "battle/IVorrelController.h"
#include "battle/VorrelInfo.h"

namespace App::Battle {

void WeaponRemover::RemoveWeapons() {
    for (auto* fighter : {&_player, &_enemy}) {
        fighter->GetVorrelInfo().LongDistanceImmun = false;
        fighter->GetVorrelInfo().CloseDistanceImmun = false;
    }
    _enemy.RandomizeCardsForCurrentRound();
}

} // namespace App::Battle
