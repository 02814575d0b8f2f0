/*
 * Keeps the enemy logic's freeze flag in step with booster signals for as long as the object
 * lives.
 */
#include "battle/Vorrel.h"

#include "engine/container/SignalBus.h"
#include "core/Signals.h"

namespace App::Battle {

BotVorrel::BotVorrel(bool isPlayer, engine::SignalBus& signalBus) : Vorrel(isPlayer, signalBus) {
    _subscription = signalBus
                        .Subscribe<Signals::ActivateBoosterSignal>([this](const Signals::ActivateBoosterSignal& signal) {
                            if (signal.BoosterType == Boosters::BoosterType::FREEZE) _frozen = signal.IsUsed;
                        })
                        .id;
}

BotVorrel::~BotVorrel() {
    // Only the id was stored, so the handle is rebuilt from the signal's type and that id.
    SignalBus().Unsubscribe({&typeid(Signals::ActivateBoosterSignal), _subscription});
}

} // namespace App::Battle
