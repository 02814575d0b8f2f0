/*
 * Unpacks the catalogue's tuple type into one bus declaration per signal, left to right.
 */
#include "core/SignalDeclarations.h"

#include <tuple>

#include "core/Signals.h"
#include "engine/container/SignalBus.h"

namespace App::Signals {
namespace {
template <class... Signals>
void DeclareEach(engine::SignalBus& signalBus, std::tuple<Signals...>*) {
    (signalBus.DeclareSignal<Signals>(), ...);
}
} // namespace

// The null pointer only carries the tuple's type; nothing reads through it.
void DeclareAllSignals(engine::SignalBus& signalBus) { DeclareEach(signalBus, static_cast<SignalCatalogue*>(nullptr)); }

} // namespace App::Signals
