#pragma once
#include "garage/CardCharactaristicsUtils.h"

namespace engine {
class SignalBus;
}

namespace App::Battle {

class Fastener;
class IVorrelController;

// At the start of every preparing phase, in this order: the player's spent weapons leave (their card
// widgets destroyed), then the enemy's (its card slots kept); then the player's armour items once the
// armour is used up, then the enemy's; then the enemy chooses its cards for the round. A weapon is spent
// when it has acted as often as its card's round duration; an armour item stays while the armour is active,
// whatever the rounds. The health a removed item gave is not taken back.
class WeaponRemover {
public:
    WeaponRemover(IVorrelController& player, IVorrelController& enemy, engine::SignalBus& signalBus)
        : player(player), enemy(enemy), signalBus(signalBus) {}

    void RemoveWeapons();

private:
    void RemoveSpentWeapons(IVorrelController& fighter, bool destroy);
    void RemoveUsedArmor(IVorrelController& fighter, bool destroy);
    // Takes the mounted card's attack off the fighter, clears its immunity, tells the hand, and frees the
    // mount. Nothing for a mount without a card widget.
    void RemoveWeapon(Fastener& mount, IVorrelController& fighter, bool destroy);

    SetupsScript::CardCharactaristicsUtils utils;
    IVorrelController& player;
    IVorrelController& enemy;
    engine::SignalBus& signalBus;
};

} // namespace App::Battle
