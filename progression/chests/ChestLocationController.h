#pragma once
#include <vector>

#include "core/ChestTypes.h"
#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace App::Chests {

class ChestActivation;
class ChestHandler;

// One chest slot of the main scene: its empty-slot placeholder and one chest object per kind that
// can stand in it. The stored SlotInfo row is the truth when the scene loads; once injected the
// controller makes sure its slot has a row (a table missing rows, say from an older or damaged
// store, is repaired without touching the rows it has) and shows the slot's content. While the
// scene runs, ActivateChestSignal fills the slot and ChestCollectedSignal empties it.
// The slot is set up when the scene starts (Init), before ChestSlotsController decides which
// placeholder shows: that controller runs Init of every slot first.
class ChestLocationController : public engine::Component, public engine::Injectable<ChestLocationController> {
public:
    // Editor fields.
    engine::Ref<ChestActivation> _chestActivator;
    std::vector<engine::Ref<ChestHandler>> _chests;
    ::App::Chests::ChestSlot _chestSlot = ::App::Chests::ChestSlot::NONE;

    void Construct(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus);
    // InitSlotInfo, then InitChests; once.
    void Init();

    ::App::Chests::ChestSlot ChestSlot() const { return _chestSlot; }
    // Appends the empty row of this slot when the table has none, and saves the table.
    void InitSlotInfo();
    void InitChests();
    void ActivateChest(int slotToPlace, ChestType type);
    void UpdateSlot(::App::Chests::ChestSlot slot);
    ChestHandler* HandlerOf(ChestType type) const;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void HideChests();
    void ShowPlaceholder(bool shown);
    void MarkEmpty(bool empty);

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    bool _initialized = false;
};

} // namespace App::Chests
