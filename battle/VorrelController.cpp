/*
 * Wires one fighter together for battle and hands battle commands to the part that carries them
 * out. SetupVorrel installs the creature logic and has it build its stats; StartVorrel, which
 * needs that logic and the bath hubs in place, then makes the mover and starts the listening.
 * Commands go through the shared handler bundle, and one that arrives before its handler exists
 * has no effect.
 */
#include "battle/VorrelController.h"

#include "battle/BathFastenersHandler.h"
#include "battle/ICardsHandler.h"
#include "battle/IVorrel.h"
#include "battle/VorrelMoverHandler.h"
#include "battle/WeaponEquipingHandler.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace App::Battle {

void VorrelController::StartVorrel(engine::Transform*, const engine::AnimationCurve* curve,
                                   const engine::AnimationCurve* curve1, IVorrelController& other,
                                   CodeBase::Infrastructure::IRoutineRunner& runner, bool move,
                                   engine::SignalBus& signalBus) {
    enemy = &other;
    _curve = curve;
    // The pointer is borrowed from the creature logic, which owns the stats, so Initialize must
    // not build new ones after this.
    _vorrelInfo.StatsHandler = _vorrelInfo.Vorrel ? _vorrelInfo.Vorrel->GetStatsHandler() : nullptr;
    auto* hub = _vorrelInfo.BathFastenersHandler.Get();
    auto* otherHub = other.GetVorrelInfo().BathFastenersHandler.Get();
    if (hub && otherHub && otherHub->BathRigidbody())
        hub->OneActionBombTarget = otherHub->BathRigidbody()->GetGameObject();
    // The mover must be held by a shared_ptr, because its routines take weak_from_this. Its
    // constructor reads the points from the creature logic, and it keeps references to both
    // bundles, so both must outlive it.
    _vorrelInfo.MoverHandler = std::make_shared<VorrelMoverHandler>(
        hub ? hub->BathRigidbody() : nullptr, curve, curve1, _vorrelInfo, other.GetVorrelInfo(), &runner, signalBus);
    if (_vorrelInfo.Vorrel) _vorrelInfo.Vorrel->ListenToFasteners(*this);
    if (move) MoveToStart();
}

void VorrelController::SetWeaponEquippingHandler(WeaponEquipingHandler* handler) {
    _vorrelInfo.EquipingHandler = handler;
}

void VorrelController::SetBathFastenerHandler(BathFastenersHandler* handler) {
    _vorrelInfo.BathFastenersHandler = handler;
}

// The fastener listeners call the same creature method directly, so a weapon reported both ways
// would add its figures twice.
void VorrelController::WeaponEquipped(IEquipment* equipment, bool hasFastener, int level) {
    if (_vorrelInfo.Vorrel) _vorrelInfo.Vorrel->WeaponEquipped(equipment, hasFastener, level);
}

void VorrelController::SetCardsHandler(ICardsHandler* cardsHandler) {
    if (_vorrelInfo.Vorrel) _vorrelInfo.Vorrel->SetCardsHandler(cardsHandler);
    // The equip handler goes to the player's cards alone and is read here once, so
    // SetWeaponEquippingHandler has to come first.
    if (cardsHandler && _vorrelInfo.Vorrel && _vorrelInfo.Vorrel->IsPlayer())
        cardsHandler->SetWeaponEquippingHandler(_vorrelInfo.EquipingHandler.Get());
}

void VorrelController::SetupVorrel(CodeBase::Infrastructure::IDataService& dataService,
                                   CodeBase::Infrastructure::CounterUtility& counterUtility,
                                   std::shared_ptr<IVorrel> vorrel,
                                   CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    _vorrelInfo.Vorrel = std::move(vorrel);
    // The controller is passed on before Initialize because the creature base reads the name and
    // the start mana from it. The creature logic must not be null.
    _vorrelInfo.Vorrel->Setup(*this);
    _vorrelInfo.Vorrel->Initialize(counterUtility, dataService, gameInfoService);
}

// The mover keeps the action until the way back ends; without a mover it is dropped and not run.
void VorrelController::StopAttack(std::function<void()> action) {
    if (_vorrelInfo.MoverHandler) _vorrelInfo.MoverHandler->GoToStart(std::move(action));
}

void VorrelController::Disappearing(std::function<void()> callback) {
    if (_vorrelInfo.MoverHandler) _vorrelInfo.MoverHandler->EndBattle(std::move(callback));
}

void VorrelController::CheckMove() {
    if (_vorrelInfo.MoverHandler) _vorrelInfo.MoverHandler->GoToVorr();
}

void VorrelController::AutoEquippingVorrel() {
    if (_vorrelInfo.Vorrel) _vorrelInfo.Vorrel->AutoEquippingVorrel();
}

void VorrelController::RandomizeCardsForCurrentRound() {
    if (_vorrelInfo.Vorrel) _vorrelInfo.Vorrel->RandomizeCardsForCurrentRound();
}

void VorrelController::HideOpenedCards() {
    if (_vorrelInfo.Vorrel) _vorrelInfo.Vorrel->HideOpenedCards();
}

void VorrelController::MoveToStart() {
    if (_vorrelInfo.MoverHandler) _vorrelInfo.MoverHandler->StartVorrel();
}

void VorrelController::VictoryAnim() {
    if (auto* hub = _vorrelInfo.BathFastenersHandler.Get()) hub->VictoryAnim();
}

bool VorrelController::CanMove() { return _vorrelInfo.Vorrel && _vorrelInfo.Vorrel->CanMove(); }

} // namespace App::Battle
