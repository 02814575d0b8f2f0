#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AnimationCurve;
class SignalBus;
class Transform;
} // namespace engine
namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameInfoService;
class IRoutineRunner;
} // namespace CodeBase::Infrastructure
namespace App::SetupsScript {
struct BattleSetup;
}

namespace App::Battle {

class BathFastenersHandler;
class ICardsHandler;
class IEquipment;
class IVorrel;
struct VorrelInfo;
class WeaponEquipingHandler;

// A fighter as the rest of the battle sees it: its handler bundle, the other fighter, and the
// moves and animations the states and weapons ask for.
class IVorrelController {
public:
    virtual ~IVorrelController() = default;

    virtual VorrelInfo& GetVorrelInfo() = 0;
    virtual IVorrelController* GetEnemy() const = 0;
    virtual const SetupsScript::BattleSetup* GetBattleSetup() const = 0;
    // Wires the fighter for battle: its stats, the other fighter, its mover (on the runner), its
    // mounts; with move it swims in from its zero point. The zero point argument is not used (the
    // creature logic knows the side's points).
    virtual void StartVorrel(engine::Transform* zeroPoint, const engine::AnimationCurve* curve,
                             const engine::AnimationCurve* curve1, IVorrelController& enemy,
                             CodeBase::Infrastructure::IRoutineRunner& runner, bool move,
                             engine::SignalBus& signalBus) = 0;
    virtual void SetWeaponEquippingHandler(WeaponEquipingHandler* handler) = 0;
    virtual void SetBathFastenerHandler(BathFastenersHandler* handler) = 0;
    virtual void WeaponEquipped(IEquipment* equipment, bool hasFastener, int level) = 0;
    // The hand to the creature logic; the player's hand also gets this fighter's equip service.
    virtual void SetCardsHandler(ICardsHandler* cardsHandler) = 0;
    virtual void SetupVorrel(CodeBase::Infrastructure::IDataService& dataService,
                             CodeBase::Infrastructure::CounterUtility& counterUtility, std::shared_ptr<IVorrel> vorrel,
                             CodeBase::Infrastructure::IGameInfoService& gameInfoService) = 0;
    // Back to the start point; the action runs when the fighter is back.
    virtual void StopAttack(std::function<void()> action) = 0;
    // The losing (or drawn) fighter sinks; the callback runs once it has sunk.
    virtual void Disappearing(std::function<void()> callback) = 0;
    // The close-distance charge, when the fighter has a close-distance weapon.
    virtual void CheckMove() = 0;
    virtual void AutoEquippingVorrel() = 0;
    virtual void RandomizeCardsForCurrentRound() = 0;
    virtual void HideOpenedCards() = 0;
    virtual void MoveToStart() = 0;
    virtual void VictoryAnim() = 0;
    virtual bool CanMove() = 0;
    virtual const std::string& GetName() const = 0;
};

} // namespace App::Battle
