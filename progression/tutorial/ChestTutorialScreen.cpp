#include "progression/tutorial/ChestTutorialScreen.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progression/chests/ChestHandler.h"
#include "progression/chests/ChestLocationController.h"
#include "progression/chests/ChestsDialog.h"

namespace App::Tutorial {

// The chests are the garage scene's slots, looked up when the step shows: the first slot's chest of
// the smallest kind. A newcomer's slot is still empty, its chests hidden; the dialog opens that one
// all the same, as the tutorial's chest never leaves its slot.
void ChestTutorialScreen::ShowChestTutorial() {
    for (auto* location : engine::GameObject::FindObjectsOfType<Chests::ChestLocationController>()) {
        if (location->ChestSlot() != Chests::ChestSlot::SLOT_1) continue;
        auto* chest = location->HandlerOf(Chests::ChestType::MINI);
        if (!chest) break;
        if (auto* dialog = _dialogsContainer->ShowChestDialog<Chests::ChestsDialog>())
            dialog->Setup(true, *chest, true);
        return;
    }
    engine::Log::Warning("The chest tutorial found no chest in the first slot; it shows no chest dialog");
}

} // namespace App::Tutorial
