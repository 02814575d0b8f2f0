/*
 * Takes the hits on one fighter and passes them to its armour or health, with a sound and a hit
 * effect. Start finds the fighter's controller and subscribes to the signals for game over, bomb
 * damage and the double damage booster; OnDisable undoes the subscriptions.
 */
#include "battle/DamageHandler.h"

#include "battle/BathFastenersHandler.h"
#include "battle/VorrelController.h"
#include "battle/VorrelStatsHandler.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/LayerMask.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

void DamageHandler::Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer) {
    _signalBus = &signalBus;
    _soundPlayer = soundPlayer;
}

void DamageHandler::Start() {
    _controller = Owner().GetComponentInParent<VorrelController>();
    _isBombDebufActive = false;
    if (!_signalBus) return;
    _signalBus->Subscribe<Signals::GameOverSignal>(*this, [this] {
        _disabled = true; // at once: the component itself goes at the end of the frame
        engine::GameObject::Destroy(this);
    });
    _signalBus->Subscribe<Signals::DebufDamageSignal>(*this, [this] { ApplyDebufDamage(); });
    _signalBus->Subscribe<Signals::ActivateBoosterSignal>(*this, [this](const Signals::ActivateBoosterSignal& signal) {
        if (signal.BoosterType != Boosters::BoosterType::DOUBLE_DAMAGE) return;
        // Only a handler off the player's side doubles, so the booster strengthens hits on the
        // enemy: 15 becomes 30. A signal with IsUsed true switches it off.
        isDoubleDamage = !signal.IsUsed && !OnPlayerSide();
    });
    _subscribed = true;
}

void DamageHandler::OnDisable() {
    if (!_subscribed) return;
    _signalBus->Unsubscribe<Signals::GameOverSignal>(*this);
    _signalBus->Unsubscribe<Signals::DebufDamageSignal>(*this);
    _signalBus->Unsubscribe<Signals::ActivateBoosterSignal>(*this);
    _subscribed = false;
}

void DamageHandler::ApplyDamage(float damage, bool needShake, bool closeDamage) {
    if (_disabled) return;
    if (auto* sounds = _soundPlayer.Get(); sounds && !takeDamageSFX.empty())
        sounds->PlaySound(
            takeDamageSFX[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(takeDamageSFX.size())))],
            Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.8f);
    if (isDoubleDamage) damage *= 2;
    if (!_controller) return;
    auto& info = _controller->GetVorrelInfo();
    // Each range has its own immunity. The sound has already played by now, but the hit effect is
    // left out.
    if (closeDamage ? info.CloseDistanceImmun : info.LongDistanceImmun) return;
    if (auto* stats = info.StatsHandler) {
        // Active armour takes the whole hit: with 10 armour and 25 damage, nothing is passed on to
        // health here.
        if (stats->IsArmorActive()) stats->CurrentArmorProperty(stats->CurrentArmorProperty() - damage);
        else stats->CurrentHealthPointProperty(stats->CurrentHealthPointProperty() - damage);
    }
    if (_disabled) return; // the hit ended the battle
    if (auto* hub = info.BathFastenersHandler.Get()) hub->HitEffect(needShake);
}

void DamageHandler::ApplyDebufDamage() {
    if (!_isBombDebufActive) return;
    _signalBus->Fire(Signals::BathEffectSignal{OnPlayerSide(), Effects::EffectType::BOMB});
    // The bomb counts as a close hit, so CloseDistanceImmun stops its damage, though the effect
    // signal has already gone out.
    ApplyDamage(BOMB_DEBUF_DAMAGE, true, true);
}

bool DamageHandler::OnPlayerSide() const { return Owner().Layer() == engine::LayerMask::NameToLayer("Player"); }

} // namespace App::Battle
