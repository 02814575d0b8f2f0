#pragma once
#include <memory>
#include <vector>

#include "battle/IVorrel.h"
#include "core/WeaponType.h"

namespace engine {
class SignalBus;
}

namespace App::Battle {

class IFastener;

// What both sides' creature logic shares: the start figures, the fighter's points, the mounts it
// hears, and the health, maximum health and attack an equipped weapon adds.
class VorrelBase : public IVorrel {
public:
    VorrelBase(bool isPlayer, engine::SignalBus& signalBus);
    ~VorrelBase() override;

    VorrelStatsHandler* GetStatsHandler() override { return _statsHandler.get(); }
    engine::Transform* GetEndBattlePoint() override;
    engine::Transform* GetBattlePoint() override;
    engine::Transform* GetStartPoint() override;
    void Setup(VorrelController& controller) override { _vorrelController = &controller; }
    // The bath's mounts; every mount reports the weapons it sets up to WeaponEquipped.
    void ListenToFasteners(VorrelController& controller) override;
    void WeaponEquipped(IEquipment* view, bool hasFastener, int level) override;
    void RandomizeCardsForCurrentRound() override {}
    // Player: the stored bath in use; enemy: the stored next enemy's kind and level. The health is
    // the bath's formula for that level, the mana the side's start mana of the battle settings.
    void Initialize(CodeBase::Infrastructure::CounterUtility& counterUtility,
                    CodeBase::Infrastructure::IDataService& dataService,
                    CodeBase::Infrastructure::IGameInfoService& gameInfoService) override;
    void HideOpenedCards() override {}
    bool CanMove() override;
    bool IsPlayer() const override { return isPlayer; }

protected:
    int GetStartMana() const;
    // The first mount holding an unused item of the kind gets its collisions for this side.
    void SetupCollision(SetupsScript::WeaponType weaponType);

    std::unique_ptr<VorrelStatsHandler> _statsHandler;
    VorrelController* _vorrelController = nullptr;
    std::vector<IFastener*> _fasteners;
    bool isPlayer;
    engine::SignalBus& _signalBus;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
};

} // namespace App::Battle
