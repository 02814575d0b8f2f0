/*
 * Finds a chest kind's settings by a linear search, on which both narrower lookups rest.
 */
#include "core/ChestSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::Chests {

// The pointer refers into ChestContainer, so it holds only while that vector is unchanged; callers
// must handle null.
const ChestView* ChestSetup::Get(ChestType type) const {
    for (const auto& view : ChestContainer)
        if (view.Type == type) return &view;
    return nullptr;
}

const std::string* ChestSetup::GetChestObject(ChestType type) const {
    const auto* view = Get(type);
    return view ? &view->ChestObject : nullptr;
}

const ChestCharacteristic* ChestSetup::GetChestCharacteristic(ChestType type) const {
    const auto* view = Get(type);
    return view ? &view->ChestCharacteristic : nullptr;
}

} // namespace App::Chests
