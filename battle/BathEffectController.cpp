/*
 * Answers bath effect signals with the mould, the sound and the counts of one side's bath.
 * Construct must supply the bus before Start, which works out the side and subscribes; without a
 * bus it stays unsubscribed. Signals then go to PlayEffect until OnDisable unsubscribes.
 */
#include "battle/BathEffectController.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "ui/audio/SoundPlayer.h"

namespace App::Battle {

using Effects::EffectType;

void BathEffectController::Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer) {
    _signalBus = &signalBus;
    _soundPlayer = soundPlayer;
}

void BathEffectController::Start() {
    auto* parent = Owner().Parent();
    auto* grandParent = parent ? parent->Parent() : nullptr;
    // With fewer than two parents this is false, and the bath answers the signals that are not the
    // player's.
    _isPlayer = grandParent && grandParent->Layer() == engine::LayerMask::NameToLayer("Player");
    if (!_signalBus) return;
    _signalBus->Subscribe<Signals::BathEffectSignal>(*this, [this](const Signals::BathEffectSignal& signal) {
        PlayEffect(signal.IsPlayer, static_cast<int>(signal.Effect));
    });
    _subscribed = true;
}

void BathEffectController::OnDisable() {
    if (!_subscribed) return;
    _signalBus->Unsubscribe<Signals::BathEffectSignal>(*this);
    _subscribed = false;
}

void BathEffectController::PlayEffect(bool isPlayer, int effect) {
    if (isPlayer != _isPlayer) return;
    switch (static_cast<EffectType>(effect)) {
    case EffectType::HEAL:
        if (auto* sounds = _soundPlayer.Get())
            sounds->PlaySound("card_health_01", Library::Audio::SoundPlayer::MasterMixerGroup::SFX, 0.3f);
        ++_healEffects;
        break;
    case EffectType::BOMB:
        // Counted even when no mould is set, just as a heal counts without a sound player.
        ++_bombEffects;
        if (auto* mould = plesen.Get()) engine::TweenAlpha(*mould, 1.0f, 0.25f);
        break;
    case EffectType::NONE: break;
    }
}

} // namespace App::Battle
