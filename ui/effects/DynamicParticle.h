#pragma once
#include "core/Signals.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace Library::Effects {

// Switches its calm effects with the movement signal: shown at its scene's start, then shown
// exactly while the last MoveEffectSignal says ShowEffect. Listens while enabled, from its
// scene's start.
class DynamicParticle : public engine::Component, public engine::Injectable<DynamicParticle> {
public:
    engine::Ref<engine::GameObject> calmEffects; // editor value

    void Construct(engine::SignalBus& signalBus);
    void ShowEffect(const App::Signals::MoveEffectSignal& signal);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    engine::SignalBus* _signalBus = nullptr;
    bool _started = false;
    bool _subscribed = false;
};

} // namespace Library::Effects
