/*
 * Stores one chest through the data service and fires HasChestSignal only when AddChestStock
 * reports success.
 */
#include "cheats/tools/PanelForTesting.h"

#include <stdexcept>

#include "cheats/ChestStock.h"
#include "core/Signals.h"
#include "engine/GameObject.h"

namespace Core::Cheats {

void PanelForTesting::Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService) {
    _signalBus = &signalBus;
    _dataService = &dataService;
}

void PanelForTesting::AddChest(App::Chests::ChestType type) {
    // Construct sets both pointers together, so testing the data service also covers the signal
    // bus used below.
    if (!_dataService)
        throw std::logic_error("PanelForTesting on '" + Owner().Path() + "' is used before its injection");
    if (AddChestStock(*_dataService, type, 1)) _signalBus->Fire<App::Signals::HasChestSignal>();
}

} // namespace Core::Cheats
