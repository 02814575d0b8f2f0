/*
 * Runs the weapons of both fighters through one timed routine per fight. SetupFightingController
 * has to come first, since the other methods use its pointers unchecked. AttackStarted launches
 * the routine, which ends by raising CompleteFightState; it does not stop the weapons itself, that
 * is left to a call of AttackStopped.
 */
#include "battle/FightingController.h"

#include "battle/BathFastenersHandler.h"
#include "battle/CustomEventManager.h"
#include "battle/IFastener.h"
#include "battle/IVorrelController.h"
#include "battle/VorrelInfo.h"
#include "engine/Waits.h"
#include "foundation/runtime/IRoutineRunner.h"

namespace App::Battle {

using SetupsScript::WeaponActionType;

void FightingController::SetupFightingController(IVorrelController& player, IVorrelController& enemy,
                                                 CodeBase::Infrastructure::IRoutineRunner& runner) {
    vorrPlayer = &player;
    vorrEnemy = &enemy;
    _runner = &runner;
}

void FightingController::AttackStarted() {
    CustomEventManager::InvokePreparingWeaponEvent();
    _runner->StartRoutine(FightRoutine(_alive));
}

void FightingController::AttackStopped() {
    vorrPlayer->StopAttack(nullptr);
    vorrEnemy->StopAttack(nullptr);
    DeActivateVorrWeapons(WeaponActionType::ATTACK_LONG_DISTANCE);
    DeActivateVorrWeapons(WeaponActionType::ATTACK_CLOSE_DISTANCE);
}

// Static, with a weak handle, because the controller can be destroyed during a wait; it is looked
// up again after each one.
engine::Routine FightingController::FightRoutine(std::weak_ptr<FightingController*> self) {
    {
        // The inner block drops this strong pointer before the wait. Held in the routine across
        // it, the pointer would keep the handle alive after the controller is gone, and the later
        // lock would yield a dangling address.
        auto alive = self.lock();
        if (!alive) co_return;
        auto& controller = **alive;
        controller.vorrPlayer->CheckMove();
        controller.vorrEnemy->CheckMove();
        controller.ActivateVorrWeapons(ActivationState::BEFORE_TIMER);
        controller.ActivateVorrWeapons(ActivationState::UNTIL_MOVING);
        controller.ActivateVorrWeapons(ActivationState::BEFORE_MOVING);
        controller.ActivateVorrOneActionWeapons();
    }
    co_await engine::WaitForSeconds(UNTIL_CLOSE_DISTANCE);
    if (auto alive = self.lock()) (**alive).ActivateVorrWeapons(ActivationState::CLOSE_DISTANCE);
    else co_return;
    co_await engine::WaitForSeconds(AFTER_CLOSE_DISTANCE);
    // Reached 3.5 s after the first stages. The event does not belong to this object, so a
    // destroyed controller must not raise it.
    if (self.lock()) CustomEventManager::InvokeCompleteFightState();
}

void FightingController::ActivateVorrWeapons(ActivationState stage) {
    for (auto* fighter : {vorrPlayer, vorrEnemy})
        if (auto* hub = fighter->GetVorrelInfo().BathFastenersHandler.Get())
            for (auto* fastener : hub->GetFasteners()) fastener->ActivateWeapon(stage);
}

void FightingController::DeActivateVorrWeapons(WeaponActionType actionType) {
    for (auto* fighter : {vorrPlayer, vorrEnemy})
        if (auto* hub = fighter->GetVorrelInfo().BathFastenersHandler.Get())
            for (auto* fastener : hub->GetFasteners()) fastener->DeactivateWeapon(actionType);
}

void FightingController::ActivateVorrOneActionWeapons() {
    for (auto* fighter : {vorrPlayer, vorrEnemy})
        if (auto* hub = fighter->GetVorrelInfo().BathFastenersHandler.Get()) hub->ActivateOneActionWeapons();
}

} // namespace App::Battle
