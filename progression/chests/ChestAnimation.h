#pragma once
#include "core/ChestSetup.h"
#include "core/ChestTypes.h"
#include "engine/Component.h"

namespace App::Chests {

// The opened-chest look on the root of each chest model (ChestSetup's ChestObject): the lid rises
// and the light pulses.
class ChestAnimation : public engine::Component {
public:
    static constexpr float CAP_RISE = 1;
    static constexpr float CAP_TIME = 1;
    static constexpr float LIGHT_ALPHA = 0.5f;
    static constexpr float LIGHT_TIME = 0.8f;

    // Editor fields: the lid, and an object with an image.
    engine::Ref<engine::GameObject> _boxCap;
    engine::Ref<engine::GameObject> _light;

    // A copy of the kind's chest model under the parent; null when the kind has no row or its
    // template is not registered (the dialog then shows no model).
    static ChestAnimation* PlaceModel(const ChestSetup& chestSetup, ChestType type, engine::GameObject& parent);

    void OpenCap();
};

} // namespace App::Chests
