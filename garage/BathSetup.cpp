#include "garage/BathSetup.h"

#include "engine/assets/JsonFields.h"

namespace App::SetupsScript {

const BathView* BathSetup::GetBathByType(BathType type) const {
    for (const auto& view : _bathContainer)
        if (view.BathType() == type) return &view;
    return nullptr;
}

void from_json(const nlohmann::json& json, BathView& view) {
    engine::ReadField(json, "_bathObject", view._bathObject);
    engine::ReadField(json, "_bathIcon", view._bathIcon);
    engine::ReadField(json, "_bathType", view._bathType);
}

void from_json(const nlohmann::json& json, BathSetup& setup) {
    engine::ReadField(json, "_bathContainer", setup._bathContainer);
}

} // namespace App::SetupsScript
