#pragma once
#include "ui/audio/SoundPlayer.h"
#include <string>
#include <vector>

#include "battle/IDamagable.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace App::Battle {

class IVorrelController;

// A bath's damage receiver, the one way a weapon changes a fighter's health or armour. Every hit
// plays a hit sound; while the player's double-damage booster is in force the hits on the enemy
// count twice; an active armour takes the whole hit; a standing bomb debuff deals 10 at the start
// of every fight. At the battle's end (GameOverSignal) the receiver removes itself, so no later hit
// counts.
class DamageHandler : public engine::Component, public engine::Injectable<DamageHandler>, public IDamagable {
public:
    static constexpr float BOMB_DEBUF_DAMAGE = 10;

    std::vector<std::string> takeDamageSFX; // clip names, set in the editor

    void Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer);

    bool IsBombDebufActive() const override { return _isBombDebufActive; }
    void IsBombDebufActive(bool active) override { _isBombDebufActive = active; }
    void ApplyDamage(float damage, bool needShake, bool closeDamage) override;
    bool IsDoubleDamage() const { return isDoubleDamage; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ApplyDebufDamage();
    bool OnPlayerSide() const;

    IVorrelController* _controller = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    engine::Ref<Library::Audio::SoundPlayer> _soundPlayer;
    bool isDoubleDamage = false;
    bool _isBombDebufActive = false;
    bool _subscribed = false;
    bool _disabled = false;
};

} // namespace App::Battle
