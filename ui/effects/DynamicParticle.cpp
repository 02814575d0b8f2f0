/*
 * Shows the calm effects at the start, then lets each movement signal switch them. The Start,
 * OnEnable and OnDisable callbacks share _subscribed, which keeps the component at no more than
 * one subscription on the bus. Construct has to supply the bus before Start, because Subscribe
 * returns silently without one.
 */
#include "ui/effects/DynamicParticle.h"

namespace Library::Effects {

void DynamicParticle::Construct(engine::SignalBus& signalBus) { _signalBus = &signalBus; }

void DynamicParticle::Start() {
    _started = true;
    if (auto* calm = calmEffects.Get()) {
        calm->SetActive(true);
        // The parent's scale is read once, here; later changes to it are not copied.
        if (auto* parent = calm->Parent()) calm->GetTransform().SetLocalScale(parent->GetTransform().LocalScale());
    }
    Subscribe();
}

// Enabled again after a disable: it listens again (its first enable waits for the scene's start).
void DynamicParticle::OnEnable() {
    if (_started) Subscribe();
}

void DynamicParticle::Subscribe() {
    if (_subscribed || !_signalBus) return;
    _signalBus->Subscribe<App::Signals::MoveEffectSignal>(
        *this, [this](const App::Signals::MoveEffectSignal& signal) { ShowEffect(signal); });
    _subscribed = true;
}

void DynamicParticle::OnDisable() {
    if (!_subscribed || !_signalBus) return;
    _signalBus->Unsubscribe<App::Signals::MoveEffectSignal>(*this);
    _subscribed = false;
}

void DynamicParticle::ShowEffect(const App::Signals::MoveEffectSignal& signal) {
    if (auto* calm = calmEffects.Get()) calm->SetActive(signal.ShowEffect);
}

} // namespace Library::Effects
