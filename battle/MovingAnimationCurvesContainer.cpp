/*
 * Looks up a swim curve by its type and rejects settings that lack either curve named in the
 * check.
 */
#include "battle/MovingAnimationCurvesContainer.h"

#include "engine/assets/JsonFields.h"

namespace App::Battle {

// The result points into the animations list, so it dangles once that list changes or is
// destroyed.
const engine::AnimationCurve* MovingAnimationCurvesContainer::GetAnimationCurve(AnimationType type) const {
    for (const auto& item : animations)
        if (item.type == type) return &item.Curve;
    return nullptr;
}

void MovingAnimationCurvesContainer::Validate() const {
    for (AnimationType needed : {AnimationType::LIGHT, AnimationType::LIGHT_1})
        if (!GetAnimationCurve(needed))
            throw engine::DataError("", "animations", "needs a " + engine::EnumName(needed) + " curve");
}

} // namespace App::Battle
