#pragma once
#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace Core::Cheats {

// A developer's test panel: each button adds one stored chest of its kind and tells the chest
// slots a chest waits (HasChestSignal). Needs its injection before a button is pressed.
class PanelForTesting : public engine::Component, public engine::Injectable<PanelForTesting> {
public:
    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService);

    void AddMiniChest() { AddChest(App::Chests::ChestType::MINI); }
    void AddMediumChest() { AddChest(App::Chests::ChestType::MEDIUM); }
    void AddMegaChest() { AddChest(App::Chests::ChestType::MEGA); }

private:
    void AddChest(App::Chests::ChestType type);

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace Core::Cheats
