#pragma once
#include <memory>

#include "battle/ActivationState.h"
#include "core/WeaponActionType.h"
#include "engine/Routine.h"

namespace CodeBase::Infrastructure {
class IRoutineRunner;
}

namespace App::Battle {

class IVorrelController;

// Drives both baths' weapons during a fight. Its timeline, in game time from AttackStarted:
//   the fighters charge (those with close-distance weapons); stages BEFORE_TIMER, UNTIL_MOVING,
//   BEFORE_MOVING, then the bath items; 2 s; stage CLOSE_DISTANCE; 1.5 s; CompleteFightState.
// Each stage goes over the player's mounts, then the enemy's, in list order.
class FightingController {
public:
    static constexpr float UNTIL_CLOSE_DISTANCE = 2.0f;
    static constexpr float AFTER_CLOSE_DISTANCE = 1.5f;

    void SetupFightingController(IVorrelController& player, IVorrelController& enemy,
                                 CodeBase::Infrastructure::IRoutineRunner& runner);
    // Every mounted weapon runs its pre-start action, then the fight's timeline starts.
    void AttackStarted();
    // Both fighters swim back; the long- then the close-distance weapons stop.
    void AttackStopped();

private:
    static engine::Routine FightRoutine(std::weak_ptr<FightingController*> self);
    void ActivateVorrWeapons(ActivationState stage);
    void DeActivateVorrWeapons(SetupsScript::WeaponActionType actionType);
    void ActivateVorrOneActionWeapons();

    IVorrelController* vorrPlayer = nullptr;
    IVorrelController* vorrEnemy = nullptr;
    CodeBase::Infrastructure::IRoutineRunner* _runner = nullptr;
    std::shared_ptr<FightingController*> _alive = std::make_shared<FightingController*>(this);
};

} // namespace App::Battle
