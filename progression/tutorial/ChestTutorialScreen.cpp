#include "progression/tutorial/ChestTutorialScreen.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "progression/chests/ChestHandler.h"
#include "progression/chests/ChestsDialog.h"

namespace App::Tutorial {

// The chests are the garage scene's slots, looked up when the step shows.
void ChestTutorialScreen::ShowChestTutorial() {
    for (auto* chest : engine::GameObject::FindObjectsOfType<Chests::ChestHandler>()) {
        if (chest->ChestSlot() != Chests::ChestSlot::SLOT_1 || !chest->Owner().ActiveInHierarchy()) continue;
        if (auto* dialog = _dialogsContainer->ShowChestDialog<Chests::ChestsDialog>())
            dialog->Setup(true, *chest, true);
        return;
    }
    engine::Log::Warning("The chest tutorial found no chest in the first slot; it shows no chest dialog");
}

} // namespace App::Tutorial
