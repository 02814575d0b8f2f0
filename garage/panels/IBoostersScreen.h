#pragma once
#include <functional>

namespace App::Garage {

// The boosters chosen before a fight, which the bottom panel's fight button opens. The progression
// binds it into the garage's scene; without it the fight starts at once.
class IBoostersScreen {
public:
    virtual ~IBoostersScreen() = default;

    // The boosters dialog, whose own fight button spends the chosen boosters and then runs `fight`.
    virtual void ShowBoostersThenFight(std::function<void()> fight) = 0;
};

} // namespace App::Garage
