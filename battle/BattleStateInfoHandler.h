#pragma once

namespace App::Battle {

class IVorrelController;

// The record a battle's controller, state machine and states share: both fighters and the outcome
// flags, which only the fighting state sets, once, when the battle ends. Made for each battle.
class BattleStateInfoHandler {
public:
    // Keeps both fighters; the battle is always played by hand ("IsAutoModeOn" is stored as 0).
    void SetCardsHandlers(IVorrelController& player, IVorrelController& enemy);

    IVorrelController* Player() const { return _player; }
    IVorrelController* Enemy() const { return _enemy; }
    bool IsBattleFinishedProperty = false;
    bool IsPlayerWin = false;
    bool IsEnemyWin = false;

private:
    IVorrelController* _player = nullptr;
    IVorrelController* _enemy = nullptr;
};

} // namespace App::Battle
