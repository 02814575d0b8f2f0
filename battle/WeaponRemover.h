#pragma once

namespace engine {
class SignalBus;
}

namespace App::Battle {

class IVorrelController;

// At the start of every preparing phase: the items whose rounds are spent leave both baths, then the
// enemy chooses its cards for the round.
class WeaponRemover {
public:
    WeaponRemover(IVorrelController& player, IVorrelController& enemy, engine::SignalBus& signalBus)
        : _player(player), _enemy(enemy), _signalBus(signalBus) {}

    void RemoveWeapons();

private:
    IVorrelController& _player;
    IVorrelController& _enemy;
    engine::SignalBus& _signalBus;
};

} // namespace App::Battle
