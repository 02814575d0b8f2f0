#pragma once
#include "garage/panels/IChestTutorialScreen.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Tutorial {

// The chest tutorial's dialog: the chest standing in the first slot, ready to be opened.
class ChestTutorialScreen final : public App::Garage::IChestTutorialScreen {
public:
    void Construct(Library::Dialogs::DialogsContainer& dialogsContainer) { _dialogsContainer = &dialogsContainer; }

    // Nothing when the first slot holds no chest.
    void ShowChestTutorial() override;

private:
    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
};

} // namespace App::Tutorial
