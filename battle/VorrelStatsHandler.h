#pragma once
#include <cstdint>
#include <string>

#include "engine/container/SignalBus.h"

namespace CodeBase::Infrastructure {
class IDataService;
}

namespace App::Battle {

// The single owner of one fighter's health, maximum health, attack, mana and armour. Every change
// goes through a setter that clamps it and reports it on the bus (for the HUD); health and mana are
// stored too ("PlayerHealth"/"EnemyHealth", "PlayerMana"/"EnemyMana"). A health set to 0 fires
// GameOverSignal with both stored healths; the player's mana set to 0 asks for the fight
// (StartNewRounsSignal) outside the two tutorial steps that teach spending it.
// Its armour subscription lasts as long as the handler.
class VorrelStatsHandler {
public:
    static constexpr const char* PLAYER_HEALTH = "PlayerHealth";
    static constexpr const char* ENEMY_HEALTH = "EnemyHealth";
    static constexpr const char* PLAYER_MANA = "PlayerMana";
    static constexpr const char* ENEMY_MANA = "EnemyMana";

    // Stores the starting health and reports the start figures (the enemy's name first).
    VorrelStatsHandler(int64_t attack, float health, int mana, float armor, bool isPlayer, engine::SignalBus& signalBus,
                       const std::string& name, CodeBase::Infrastructure::IDataService& dataService);
    ~VorrelStatsHandler();
    VorrelStatsHandler(const VorrelStatsHandler&) = delete;
    VorrelStatsHandler& operator=(const VorrelStatsHandler&) = delete;

    float CurrentHealthPointProperty() const { return CurrentHealthAmount; }
    // Below 1 is 0; reports the ratio to the maximum, stores it truncated, and at 0 ends the battle.
    void CurrentHealthPointProperty(float value);
    float MaxHealthPointProperty() const { return _maxHealthAmount; }
    void MaxHealthPointProperty(float value) { _maxHealthAmount = value; }
    int64_t CurrentAttackPointProperty() const { return CurrentAttackAmount; }
    void CurrentAttackPointProperty(int64_t value);
    int CurrentManaPoint() const { return _currentManaAmount; }
    // Below 0 is 0; stored; the player's 0 asks for the fight.
    void CurrentManaPoint(int value);
    float CurrentArmorProperty() const { return _currentArmorAmount; }
    // Not clamped: a hit larger than the armour leaves it below 0 and switches the armour off.
    void CurrentArmorProperty(float value);
    bool IsArmorActive() const { return _isArmorActive; }
    bool IsPlayer() const { return isPlayer; }
    // Neither BRUSH_HELP_POINTER nor HEALING_HELP_POINTER is the current tutorial step.
    bool IsNotTutorial() const;

private:
    void SwitchArmor(bool isPlayer, bool isActive, float maxArmor);

    float CurrentHealthAmount;
    float _maxHealthAmount;
    int64_t CurrentAttackAmount;
    float hpChangedPercent = 1; // of the maximum, 0 to 1
    int _currentManaAmount;
    bool isPlayer;
    CodeBase::Infrastructure::IDataService& _dataService;
    engine::SignalBus& _signalBus;
    bool _isArmorActive = false;
    float _currentArmorAmount;
    float _maxArmorAmount = 0;
    float _armorChangedPercent = 1; // of the maximum, 0 to 1
    engine::SignalSubscription _switchArmor;
};

} // namespace App::Battle
