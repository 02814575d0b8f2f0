/*
 * Turns the stored row of one slot into scene state, then follows signals. Start runs Init, which
 * makes sure the row exists before InitChests looks for it, and subscribes after that, so signals
 * reach a slot already set up. ActivateChest and UpdateSlot change scene objects and the
 * IsSlotEmpty flag but not the stored rows; ChestsContainerDialog, for one, saves those before it
 * fires ActivateChestSignal. Both handlers fire UpdateChestSlotsSignal after their changes, so
 * that ChestSlotsController chooses the placeholder again from the new flags.
 */
#include "progression/chests/ChestLocationController.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "progression/chests/ChestActivation.h"
#include "progression/chests/ChestHandler.h"

namespace App::Chests {

void ChestLocationController::Construct(CodeBase::Infrastructure::IDataService& dataService,
                                        engine::SignalBus& signalBus) {
    _dataService = &dataService;
    _signalBus = &signalBus;
}

void ChestLocationController::Init() {
    // ChestSlotsController may have called Init before this object's own Start does, so a second
    // call must do nothing.
    if (_initialized) return;
    _initialized = true;
    InitSlotInfo();
    InitChests();
}

void ChestLocationController::InitSlotInfo() {
    auto& slots = _dataService->GetChestSlotsData()->Slots;
    for (const auto& row : slots)
        if (row->ChestSlot == _chestSlot) return;
    auto row = std::make_shared<DAO::SlotInfo>();
    row->ChestSlot = _chestSlot;
    row->ChestType = ChestType::NONE;
    row->Empty = true;
    slots.push_back(row);
    _dataService->UpdateChestSlotsData();
}

void ChestLocationController::InitChests() {
    for (const auto& row : _dataService->GetChestSlotsData()->Slots) {
        if (row->ChestSlot != _chestSlot) continue;
        if (row->Empty) {
            HideChests();
            MarkEmpty(true); // ChestSlotsController decides whether the placeholder shows
        } else {
            ShowPlaceholder(false);
            MarkEmpty(false);
            // A stored kind that has no handler in _chests leaves the slot marked full with no
            // chest shown.
            if (auto* handler = HandlerOf(row->ChestType)) handler->Owner().SetActive(true);
        }
        return;
    }
}

void ChestLocationController::HideChests() {
    for (const auto& handler : _chests)
        if (handler) handler->Owner().SetActive(false);
}

void ChestLocationController::ShowPlaceholder(bool shown) {
    if (_chestActivator) _chestActivator->Owner().SetActive(shown);
}

void ChestLocationController::MarkEmpty(bool empty) {
    if (_chestActivator) _chestActivator->IsSlotEmpty = empty;
}

ChestHandler* ChestLocationController::HandlerOf(ChestType type) const {
    for (const auto& handler : _chests)
        if (handler && handler->ChestType() == type) return handler.Get();
    return nullptr;
}

void ChestLocationController::Start() {
    if (!_signalBus) return; // a scene that was never injected
    Init();
    _signalBus->Subscribe<Signals::ActivateChestSignal>(
        *this, [this](const Signals::ActivateChestSignal& s) { ActivateChest(s.SlotToPlace, s.ChestType); });
    _signalBus->Subscribe<Signals::ChestCollectedSignal>(
        *this, [this](const Signals::ChestCollectedSignal& s) { UpdateSlot(s.ChestSlot); });
}

void ChestLocationController::OnDisable() {
    if (!_signalBus) return;
    _signalBus->Unsubscribe<Signals::ActivateChestSignal>(*this);
    _signalBus->Unsubscribe<Signals::ChestCollectedSignal>(*this);
}

void ChestLocationController::ActivateChest(int slotToPlace, ChestType type) {
    // The signal reaches each subscribed slot, so the number is compared with this slot's own: 2
    // fills the slot whose ChestSlot value is 2.
    if (slotToPlace == static_cast<int>(_chestSlot)) {
        ShowPlaceholder(false);
        MarkEmpty(false);
        if (auto* handler = HandlerOf(type)) {
            handler->Owner().SetActive(true);
            handler->SetChestOnLocation();
        }
        _signalBus->Fire<Signals::HasChestSignal>();
    }
    _signalBus->Fire<Signals::UpdateChestSlotsSignal>();
}

void ChestLocationController::UpdateSlot(::App::Chests::ChestSlot slot) {
    if (slot != _chestSlot) return;
    HideChests();
    // This may not last: the signal below lets ChestSlotsController hide the placeholder again
    // when an earlier slot is empty too or no chest is stored.
    ShowPlaceholder(true);
    MarkEmpty(true);
    _signalBus->Fire<Signals::UpdateChestSlotsSignal>();
}

} // namespace App::Chests
