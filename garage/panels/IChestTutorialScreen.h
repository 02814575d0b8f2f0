#pragma once

namespace App::Garage {

// The tutorial's chest dialog, able to open its chest, which the garage shows on ChestTutorialSignal.
// The progression binds it into the garage's scene; without it the chest tutorial shows nothing.
class IChestTutorialScreen {
public:
    virtual ~IChestTutorialScreen() = default;

    virtual void ShowChestTutorial() = 0;
};

} // namespace App::Garage
