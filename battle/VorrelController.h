/*
 * Declares the component that ties a fighter's parts together and keeps the links between them.
 * The name and battle setup have to be set before SetupVorrel, which leads to both being read
 * while the stats are built, and the hub and creature logic before StartVorrel, which makes the
 * mover from them.
 */
#pragma once
#include <memory>
#include <string>

#include "battle/IVorrelController.h"
#include "battle/VorrelInfo.h"
#include "engine/Component.h"

namespace App::Battle {

// A fighter's root component, the fighter as the rest of the battle sees it. It owns the handler
// bundle and forwards to the creature logic, the mover and the bath's mount hub.
class VorrelController : public engine::Component, public IVorrelController {
public:
    std::string _name; // the display name, from the name generator
    // Not owned; while it is null the fighter's start mana counts as 0.
    const SetupsScript::BattleSetup* _battleSetup = nullptr;

    // Hands out the live bundle, so a change made through the reference reaches this fighter at
    // once.
    VorrelInfo& GetVorrelInfo() override { return _vorrelInfo; }
    IVorrelController* GetEnemy() const override { return enemy; }
    const SetupsScript::BattleSetup* GetBattleSetup() const override { return _battleSetup; }
    void StartVorrel(engine::Transform* zeroPoint, const engine::AnimationCurve* curve,
                     const engine::AnimationCurve* curve1, IVorrelController& enemy,
                     CodeBase::Infrastructure::IRoutineRunner& runner, bool move,
                     engine::SignalBus& signalBus) override;
    void SetWeaponEquippingHandler(WeaponEquipingHandler* handler) override;
    void SetBathFastenerHandler(BathFastenersHandler* handler) override;
    void WeaponEquipped(IEquipment* equipment, bool hasFastener, int level) override;
    void SetCardsHandler(ICardsHandler* cardsHandler) override;
    void SetupVorrel(CodeBase::Infrastructure::IDataService& dataService,
                     CodeBase::Infrastructure::CounterUtility& counterUtility, std::shared_ptr<IVorrel> vorrel,
                     CodeBase::Infrastructure::IGameInfoService& gameInfoService) override;
    void StopAttack(std::function<void()> action) override;
    void Disappearing(std::function<void()> callback) override;
    void CheckMove() override;
    void AutoEquippingVorrel() override;
    void RandomizeCardsForCurrentRound() override;
    void HideOpenedCards() override;
    void MoveToStart() override;
    void VictoryAnim() override;
    bool CanMove() override;
    const std::string& GetName() const override { return _name; }
    void SetPlayerName(std::string name) { _name = std::move(name); }
    void SetBattleSetup(const SetupsScript::BattleSetup* setup) { _battleSetup = setup; }

private:
    // Both fighters' movers refer to this very bundle, so it must stay in place as long as either
    // mover exists.
    VorrelInfo _vorrelInfo;
    const engine::AnimationCurve* _curve = nullptr;
    // Null until StartVorrel, which stores the opponent without owning it.
    IVorrelController* enemy = nullptr;
};

} // namespace App::Battle
