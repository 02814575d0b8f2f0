/*
 * Turns stored and generated setup data into one fighter's battle stats, then raises those stats
 * as weapons are mounted. A fighter goes through Setup, which gives it the controller, then
 * Initialize, which builds the stats from bath level, name and start mana, then ListenToFasteners,
 * after which mounted weapons arrive in WeaponEquipped. The isPlayer flag picks the side's points,
 * data source and start mana. The fastener list taken while listening is also what SetupCollision
 * and CanMove search, so both find nothing before it is filled.
 */
#include "battle/VorrelBase.h"

#include "battle/BathFastenersHandler.h"
#include "battle/BattlePoints.h"
#include "battle/EnemyGenerator.h"
#include "battle/IEquipment.h"
#include "battle/IFastener.h"
#include "battle/VorrelController.h"
#include "battle/VorrelStatsHandler.h"
#include "core/BathData.h"
#include "core/BattleSetup.h"
#include "core/IDataService.h"
#include "core/WeaponData.h"
#include "garage/CardCharactaristicsUtils.h"

namespace App::Battle {

using SetupsScript::WeaponData;
using SetupsScript::WeaponType;

VorrelBase::VorrelBase(bool isPlayer, engine::SignalBus& signalBus) : isPlayer(isPlayer), _signalBus(signalBus) {}

VorrelBase::~VorrelBase() = default;

engine::Transform* VorrelBase::GetEndBattlePoint() {
    return &BattlePoints::Instance().GetPointTransform(isPlayer ? BattlePointType::PLAYER_ZERO_POINT
                                                                : BattlePointType::ENEMY_ZERO_POINT);
}

engine::Transform* VorrelBase::GetBattlePoint() {
    return &BattlePoints::Instance().GetPointTransform(isPlayer ? BattlePointType::PLAYER_BATTLE_POINT
                                                                : BattlePointType::ENEMY_BATTLE_POINT);
}

engine::Transform* VorrelBase::GetStartPoint() {
    return &BattlePoints::Instance().GetPointTransform(isPlayer ? BattlePointType::PLAYER_START_POINT
                                                                : BattlePointType::ENEMY_START_POINT);
}

// Takes the fasteners from the controller's hub, so the hub must be set by then; without one the
// list is emptied and no weapon is heard. The listeners capture this object's raw pointer, so it
// must still exist whenever a fastener reports.
void VorrelBase::ListenToFasteners(VorrelController& controller) {
    auto* hub = controller.GetVorrelInfo().BathFastenersHandler.Get();
    _fasteners = hub ? hub->GetFasteners() : std::vector<IFastener*>{};
    for (auto* fastener : _fasteners)
        fastener->AddListener([this](IEquipment* equipment, bool hasFastener, int level) {
            WeaponEquipped(equipment, hasFastener, level);
        });
}

void VorrelBase::WeaponEquipped(IEquipment* view, bool hasFastener, int level) {
    if (!hasFastener || !view) return;
    const WeaponType type = view->GetWeaponType();
    // Collisions come before isUsed(true) below: SetupCollision skips used items, so marking first
    // would make it pass over the item just mounted.
    SetupCollision(type);
    const SetupsScript::CardCharactaristicsUtils utils;
    const int health = utils.GetHealthPointValueByLevel(level, type);
    // Current and maximum health rise by the same amount, so damage already taken stays: at 80 of
    // 100, an item worth 40 gives 120 of 140.
    _statsHandler->CurrentHealthPointProperty(_statsHandler->CurrentHealthPointProperty() + static_cast<float>(health));
    _statsHandler->MaxHealthPointProperty(_statsHandler->MaxHealthPointProperty() + static_cast<float>(health));
    _statsHandler->CurrentAttackPointProperty(_statsHandler->CurrentAttackPointProperty() +
                                              utils.GetAttackValueByLevel(level, type));
    view->isUsed(true);
}

void VorrelBase::SetupCollision(WeaponType weaponType) {
    for (auto* fastener : _fasteners) {
        auto* equipment = fastener->GetCurrentEquipment();
        // When a second item of the same kind is mounted, the first is already marked used, so the
        // search goes on to the new one.
        if (equipment && equipment->GetWeaponType() == weaponType && !equipment->isUsed()) {
            equipment->SetupCollision(isPlayer);
            return;
        }
    }
}

void VorrelBase::Initialize(CodeBase::Infrastructure::CounterUtility&,
                            CodeBase::Infrastructure::IDataService& dataService,
                            CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    _dataService = &dataService;
    _gameInfoService = &gameInfoService;
    int level;
    SetupsScript::BathType bathType;
    if (isPlayer) {
        const auto bath = dataService.GetBathData();
        level = bath->Level;
        bathType = bath->VorrelBathType;
    } else {
        level = EnemyGenerator::GetBathLevel(dataService, gameInfoService);
        bathType = static_cast<SetupsScript::BathType>(EnemyGenerator::GetEnemyBathType(dataService));
    }
    const auto health = SetupsScript::CardCharactaristicsUtils().GetBathHPValueByLevel(level, bathType, isPlayer);
    // The controller has to be known here: without it the enemy's name is empty and the start mana
    // below is 0 for either side.
    const std::string name = isPlayer ? std::string("Player") : (_vorrelController ? _vorrelController->GetName() : "");
    _statsHandler = std::make_unique<VorrelStatsHandler>(0, static_cast<float>(health), GetStartMana(), 0.0f, isPlayer,
                                                         _signalBus, name, dataService);
}

bool VorrelBase::CanMove() {
    for (auto* fastener : _fasteners) {
        auto* equipment = fastener->GetCurrentEquipment();
        if (!equipment) continue;
        // One close-distance item is enough to charge; empty fasteners and kinds without weapon
        // data do not count.
        const auto* data = Library::Utils::ReflectionUtils::GetAttribute<WeaponData>(equipment->GetWeaponType());
        if (data && data->FilterType() == Dialogs::Merge::FilterType::CLOSE_DISTANCE) return true;
    }
    return false;
}

int VorrelBase::GetStartMana() const {
    const auto* setup = _vorrelController ? _vorrelController->GetBattleSetup() : nullptr;
    if (!setup) return 0;
    return isPlayer ? setup->StartManaPlayer : setup->StartManaEnemy;
}

} // namespace App::Battle
