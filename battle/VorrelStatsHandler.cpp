/*
 * Holds one fighter's health, attack, mana and armour and announces changes on the signal bus. The
 * setters store the new value first and then fire its signal; health and mana are also written to
 * the data service, from which the game-over signal takes both sides' health. Zero health fires
 * that signal, zero player mana can start a new round, and zero armour is switched off through a
 * signal that this object also listens to.
 */
#include "battle/VorrelStatsHandler.h"

#include "core/IDataService.h"
#include "core/Signals.h"

namespace App::Battle {

using Tutorial::TutorialStepType;

VorrelStatsHandler::VorrelStatsHandler(int64_t attack, float health, int mana, float armor, bool isPlayer,
                                       engine::SignalBus& signalBus, const std::string& name,
                                       CodeBase::Infrastructure::IDataService& dataService)
    : CurrentHealthAmount(health), _maxHealthAmount(health), CurrentAttackAmount(attack), _currentManaAmount(mana),
      isPlayer(isPlayer), _dataService(dataService), _signalBus(signalBus), _currentArmorAmount(armor) {
    _switchArmor = signalBus.Subscribe<Signals::SwitchArmorSignal>([this](const Signals::SwitchArmorSignal& signal) {
        SwitchArmor(signal.IsPlayer, signal.IsActive, signal.MaxArmor);
    });
    if (!isPlayer) signalBus.Fire(Signals::NameChangedSignal{false, name});
    // The starting health is the side's live figure until a hit: a side never hit must not be read
    // at the end with a figure left from an earlier battle.
    _dataService.SetLong(isPlayer ? PLAYER_HEALTH : ENEMY_HEALTH, static_cast<int64_t>(CurrentHealthAmount));
    signalBus.Fire(Signals::HealthPointsChangeSignal{isPlayer, CurrentHealthAmount, hpChangedPercent});
    signalBus.Fire(Signals::AttackChangedSignal{isPlayer, CurrentAttackAmount});
    signalBus.Fire(Signals::ManaChangedSignal{isPlayer, _currentManaAmount});
}

// The subscription captures this object, so it must end with it; the bus must still exist at this
// point.
VorrelStatsHandler::~VorrelStatsHandler() { _signalBus.Unsubscribe(_switchArmor); }

void VorrelStatsHandler::CurrentHealthPointProperty(float value) {
    // Anything below 1 counts as dead, in step with the whole number stored below: 0.6 would be
    // stored as 0 while the live value stayed above it.
    if (value < 1) value = 0;
    CurrentHealthAmount = value;
    hpChangedPercent = _maxHealthAmount > 0 ? value / _maxHealthAmount : 0; // a fraction, 0 without a maximum
    _signalBus.Fire(Signals::HealthPointsChangeSignal{isPlayer, CurrentHealthAmount, hpChangedPercent});
    _dataService.SetLong(isPlayer ? PLAYER_HEALTH : ENEMY_HEALTH, static_cast<int64_t>(CurrentHealthAmount));
    // The new health has to be stored by now, since the signal carries both sides' figures from
    // the data service.
    if (CurrentHealthAmount <= 0)
        _signalBus.Fire(
            Signals::GameOverSignal{_dataService.GetLong(ENEMY_HEALTH), _dataService.GetLong(PLAYER_HEALTH)});
}

void VorrelStatsHandler::CurrentAttackPointProperty(int64_t value) {
    CurrentAttackAmount = value;
    _signalBus.Fire(Signals::AttackChangedSignal{isPlayer, CurrentAttackAmount});
}

void VorrelStatsHandler::CurrentManaPoint(int value) {
    if (value < 0) value = 0;
    _currentManaAmount = value;
    _signalBus.Fire(Signals::ManaChangedSignal{isPlayer, _currentManaAmount});
    // An enemy out of mana does not start a new round; the player's empty mana does, except in the
    // two tutorial steps that IsNotTutorial checks.
    if (!isPlayer) {
        _dataService.SetLong(ENEMY_MANA, _currentManaAmount);
        return;
    }
    _dataService.SetLong(PLAYER_MANA, _currentManaAmount);
    if (_currentManaAmount <= 0 && IsNotTutorial()) _signalBus.Fire(Signals::StartNewRounsSignal{});
}

void VorrelStatsHandler::CurrentArmorProperty(float value) {
    _currentArmorAmount = value;
    _armorChangedPercent = _maxArmorAmount > 0 ? value / _maxArmorAmount : 0;
    _signalBus.Fire(Signals::ArmorPointsChangedSignal{isPlayer, _currentArmorAmount, _armorChangedPercent});
    if (_currentArmorAmount <= 0) {
        _isArmorActive = false;
        // The 0 leaves the maximum as it is, because SwitchArmor adds the figure it receives.
        _signalBus.Fire(Signals::SwitchArmorSignal{isPlayer, false, 0});
    }
}

bool VorrelStatsHandler::IsNotTutorial() const {
    const auto step = _dataService.GetTutorialCurrentStep();
    return step != TutorialStepType::BRUSH_HELP_POINTER && step != TutorialStepType::HEALING_HELP_POINTER;
}

void VorrelStatsHandler::SwitchArmor(bool side, bool isActive, float maxArmor) {
    // The bus carries armour signals for both sides, so those meant for the other one are dropped.
    if (side != isPlayer) return;
    _isArmorActive = isActive;
    _maxArmorAmount += maxArmor;
}

} // namespace App::Battle
