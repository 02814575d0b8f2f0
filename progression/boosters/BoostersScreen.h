#pragma once
#include <functional>

#include "garage/panels/IBoostersScreen.h"
#include "ui/dialogs/DialogsContainer.h"

namespace App::Boosters {

// The garage's road to a fight through the boosters dialog.
class BoostersScreen final : public App::Garage::IBoostersScreen {
public:
    void Construct(Library::Dialogs::DialogsContainer& dialogsContainer) { _dialogsContainer = &dialogsContainer; }

    void ShowBoostersThenFight(std::function<void()> fight) override;

private:
    Library::Dialogs::DialogsContainer* _dialogsContainer = nullptr;
};

} // namespace App::Boosters
