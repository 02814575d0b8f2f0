#pragma once
#include "engine/Component.h"

namespace engine {
class SignalBus;
}

namespace App::Battle {

// A fighter's equip service: it knows its side and the bus.
class WeaponEquipingHandler : public engine::Component {
public:
    void SetupWeaponEquipping(bool isPlayer, engine::SignalBus& signalBus) {
        _isPlayer = isPlayer;
        _signalBus = &signalBus;
    }
    bool IsPlayer() const { return _isPlayer; }

private:
    bool _isPlayer = false;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace App::Battle
