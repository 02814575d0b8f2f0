#include "battle/MovingAnimationCurvesContainer.h"

#include "engine/assets/JsonFields.h"

namespace App::Battle {

const engine::AnimationCurve* MovingAnimationCurvesContainer::GetAnimationCurve(AnimationType type) const {
    for (const auto& item : animations)
        if (item.type == type) return &item.Curve;
    return nullptr;
}

void from_json(const nlohmann::json& json, MovingAnimationCurvesContainer::AnimationCurveItem& item) {
    engine::ReadField(json, "type", item.type);
    engine::ReadField(json, "Curve", item.Curve);
}

void from_json(const nlohmann::json& json, MovingAnimationCurvesContainer& container) {
    engine::ReadField(json, "animations", container.animations);
    for (AnimationType needed : {AnimationType::LIGHT, AnimationType::LIGHT_1})
        if (!container.GetAnimationCurve(needed))
            throw engine::DataError("", "animations", "needs a " + engine::EnumName(needed) + " curve");
}

} // namespace App::Battle
