#pragma once
#include <vector>

#include "core/IDataService.h"
#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "engine/container/SignalBus.h"

namespace App::Chests {

class ChestActivation;

// Shows at most one empty-slot placeholder, and only while chests wait to be placed: the first
// empty slot's, in chestSlots order. With every slot full nothing changes.
class ChestSlotsController : public engine::Component, public engine::Injectable<ChestSlotsController> {
public:
    // Editor field: the four placeholders in slot order.
    std::vector<engine::Ref<ChestActivation>> chestSlots;

    void Construct(engine::SignalBus& signalBus, CodeBase::Infrastructure::IDataService& dataService);

    void InitSlotVisibility();
    // Any stored kind has a chest waiting to be placed.
    static bool HasStoredChests(CodeBase::Infrastructure::IDataService& dataService);

protected:
    void Start() override;
    void OnDisable() override;

private:
    engine::SignalBus* _signalBus = nullptr;
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
};

} // namespace App::Chests
