#pragma once
#include <functional>

namespace App::Garage {

// What the garage's panels open of the progression that needs more than the dialogs container: the
// boosters chosen before a fight, and the tutorial's chest. The progression binds it into the
// garage's scene; without it the fight starts at once and the chest tutorial shows nothing.
class IProgressionScreens {
public:
    virtual ~IProgressionScreens() = default;

    // The boosters dialog, whose own fight button spends the chosen boosters and then runs `fight`.
    virtual void ShowBoostersThenFight(std::function<void()> fight) = 0;
    // The chest dialog for the tutorial, able to open its chest.
    virtual void ShowChestTutorial() = 0;
};

} // namespace App::Garage
