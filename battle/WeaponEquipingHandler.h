#pragma once
#include <memory>

#include "engine/Component.h"

class ICardInfo;
class Card;
namespace engine {
class SignalBus;
}

namespace App::Battle {

class IFastener;

// A fighter's equip service: the one way a card is played (the player's drag, the enemy's tactics).
class WeaponEquipingHandler : public engine::Component {
public:
    void SetupWeaponEquipping(bool isPlayer, engine::SignalBus& signalBus) {
        _isPlayer = isPlayer;
        _signalBus = &signalBus;
    }
    bool IsPlayer() const { return _isPlayer; }

    // Plays the card: onto the mount (none for bath items) at the card's level.
    virtual void EquipWeapon(std::shared_ptr<ICardInfo> cardInfo, ::Card* cardObject, IFastener* target, int level);
    // The one-bomb-per-round slot is free again.
    void ClearBombSlot() { _isBombEquipped = false; }

private:
    bool _isPlayer = false;
    engine::SignalBus* _signalBus = nullptr;
    bool _isBombEquipped = false;
};

} // namespace App::Battle
