/*
 * Chooses which placeholder shows, from the IsSlotEmpty flags that the ChestLocationControllers
 * set and from the stored chest counts. Start has those controllers set up their slots first,
 * because the flags are not settled before that, then chooses once and again on each
 * UpdateChestSlotsSignal.
 */
#include "progression/chests/ChestSlotsController.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "progression/chests/ChestActivation.h"
#include "progression/chests/ChestLocationController.h"

namespace App::Chests {

void ChestSlotsController::Construct(engine::SignalBus& signalBus,
                                     CodeBase::Infrastructure::IDataService& dataService) {
    _signalBus = &signalBus;
    _dataService = &dataService;
}

bool ChestSlotsController::HasStoredChests(CodeBase::Infrastructure::IDataService& dataService) {
    for (const auto& row : dataService.GetChestCollectionData()->ChestCollection)
        if (row->chestAmount > 0) return true;
    return false;
}

void ChestSlotsController::Start() {
    if (!_signalBus) return; // a scene that was never injected
    for (const auto& slot : chestSlots)
        if (auto* location = slot ? slot->Owner().GetComponentInParent<ChestLocationController>() : nullptr)
            location->Init();
    InitSlotVisibility();
    _signalBus->Subscribe<Signals::UpdateChestSlotsSignal>(*this, [this] { InitSlotVisibility(); });
}

void ChestSlotsController::OnDisable() {
    if (_signalBus) _signalBus->Unsubscribe<Signals::UpdateChestSlotsSignal>(*this);
}

void ChestSlotsController::InitSlotVisibility() {
    ChestActivation* shown = nullptr;
    // With slot 1 full and slots 2 and 4 empty, the search stops at 2, and the loop below hides 4.
    for (const auto& slot : chestSlots)
        if (slot && slot->IsSlotEmpty) {
            shown = slot.Get();
            break;
        }
    // A slot hides its own placeholder when it is marked full, so nothing is left to hide here.
    if (!shown) return;
    shown->Owner().SetActive(HasStoredChests(*_dataService));
    for (const auto& slot : chestSlots)
        if (slot && slot.Get() != shown) slot->Owner().SetActive(false);
}

} // namespace App::Chests
