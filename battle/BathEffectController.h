#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"
#include "ui/audio/SoundPlayer.h"

namespace engine {
class Graphic;
}
namespace App::Battle {

// On every bath template: shows what happens to that side's bath. A bomb lays the mould over the
// bath (it stays) and plays the bomb effect; a heal plays its effect and sound. Signals for the
// other side are ignored; the side is the layer of the object two levels up.
class BathEffectController : public engine::Component, public engine::Injectable<BathEffectController> {
public:
    // Set in the editor. The effects are counted as played (nothing is drawn here).
    engine::Ref<engine::Graphic> plesen; // the mould over the bath

    void Construct(engine::SignalBus& signalBus, Library::Audio::SoundPlayer* soundPlayer);

    int BombEffectsPlayed() const { return _bombEffects; }
    int HealEffectsPlayed() const { return _healEffects; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void PlayEffect(bool isPlayer, int effect);

    engine::SignalBus* _signalBus = nullptr;
    engine::Ref<Library::Audio::SoundPlayer> _soundPlayer;
    bool _isPlayer = false;
    bool _subscribed = false;
    int _bombEffects = 0;
    int _healEffects = 0;
};

} // namespace App::Battle
