#pragma once
#include <functional>

namespace App::Garage {

// The progression's screens that the garage's panels open: the boosters chosen before a fight, the
// battle pass, the chest of the tutorial and the achievements. The progression binds it into the
// garage's scene; without it the fight starts at once and the other three do nothing.
class IProgressionScreens {
public:
    virtual ~IProgressionScreens() = default;

    // The boosters dialog, whose own fight button spends the chosen boosters and then runs `fight`.
    virtual void ShowBoostersThenFight(std::function<void()> fight) = 0;
    virtual void ShowBattlePass() = 0;
    // The chest dialog for the tutorial, able to open its chest.
    virtual void ShowChestTutorial() = 0;
    virtual void ShowAchievements() = 0;
};

} // namespace App::Garage
