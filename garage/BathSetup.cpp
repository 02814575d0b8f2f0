/*
 * Scans the rows for a bath kind; the result points into `_bathContainer` and shares that vector's
 * lifetime.
 */
#include "garage/BathSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

const BathView* BathSetup::GetBathByType(BathType type) const {
    for (const auto& view : _bathContainer)
        if (view.BathType() == type) return &view;
    return nullptr;
}

} // namespace App::SetupsScript
