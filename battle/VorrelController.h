#pragma once
#include <memory>
#include <string>

#include "battle/BathFastenersHandler.h"
#include "battle/BattleSetup.h"
#include "battle/Vorrel.h"
#include "battle/WeaponEquipingHandler.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure

namespace App::Battle {

// A fighter's root component: it holds the fighter's handlers and creature logic.
class VorrelController : public engine::Component {
public:
    std::string _name;                                  // the display name
    const SetupsScript::BattleSetup* _battleSetup = nullptr;

    void SetWeaponEquippingHandler(WeaponEquipingHandler* handler) { _weaponEquipingHandler = handler; }
    void SetBathFastenerHandler(BathFastenersHandler* handler) { _bathFastenersHandler = handler; }
    // Keeps the creature logic with the fighter's services.
    void SetupVorrel(CodeBase::Infrastructure::IDataService& dataService,
                     CodeBase::Infrastructure::CounterUtility& counterUtility, std::shared_ptr<Vorrel> vorrel,
                     CodeBase::Infrastructure::IGameInfoService& gameInfoService);

    WeaponEquipingHandler* GetWeaponEquipingHandler() const { return _weaponEquipingHandler.Get(); }
    BathFastenersHandler* GetBathFastenersHandler() const { return _bathFastenersHandler.Get(); }
    Vorrel* GetVorrel() const { return _vorrel.get(); }

private:
    engine::Ref<WeaponEquipingHandler> _weaponEquipingHandler;
    engine::Ref<BathFastenersHandler> _bathFastenersHandler;
    std::shared_ptr<Vorrel> _vorrel;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    CodeBase::Infrastructure::IGameInfoService* _gameInfoService = nullptr;
};

} // namespace App::Battle
