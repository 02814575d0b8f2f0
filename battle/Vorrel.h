#pragma once
#include <cstdint>

namespace engine {
class SignalBus;
}

namespace App::Battle {

// A fighter's creature logic: the player's (PlayerVorrel) or the enemy's (BotVorrel).
class Vorrel {
public:
    Vorrel(bool isPlayer, engine::SignalBus& signalBus) : _isPlayer(isPlayer), _signalBus(signalBus) {}
    virtual ~Vorrel() = default;
    bool IsPlayer() const { return _isPlayer; }

protected:
    engine::SignalBus& SignalBus() const { return _signalBus; }

private:
    bool _isPlayer;
    engine::SignalBus& _signalBus;
};

class PlayerVorrel final : public Vorrel {
public:
    PlayerVorrel(bool isPlayer, engine::SignalBus& signalBus) : Vorrel(isPlayer, signalBus) {}
};

// The enemy's logic; it hears the boosters from its making on, for the freeze booster.
class BotVorrel final : public Vorrel {
public:
    BotVorrel(bool isPlayer, engine::SignalBus& signalBus);
    ~BotVorrel() override;
    bool IsFrozen() const { return _frozen; }

private:
    uint64_t _subscription = 0;
    bool _frozen = false;
};

} // namespace App::Battle
