/*
 * Opens the boosters dialog and gives it the fight action; without a dialog, the action is dropped
 * unrun.
 */
#include "progression/boosters/BoostersScreen.h"

#include <utility>

#include "progression/boosters/BoostersDialog.h"

namespace App::Boosters {

void BoostersScreen::ShowBoostersThenFight(std::function<void()> fight) {
    if (auto* dialog = _dialogsContainer->ShowBoostersDialog<BoostersDialog>())
        dialog->SetFightButton(std::move(fight));
}

} // namespace App::Boosters
