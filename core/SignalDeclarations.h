#pragma once

namespace engine {
class SignalBus;
}

namespace App::Signals {

// Declares the game's 63 signals on the bus, in catalogue order (the project installer's first step).
void DeclareAllSignals(engine::SignalBus& signalBus);

} // namespace App::Signals
