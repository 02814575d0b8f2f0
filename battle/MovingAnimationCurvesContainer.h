#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Enum.h"

namespace App::Battle {

VORREL_ENUM(AnimationType, int32_t, NONE = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3, LIGHT_1 = 4, SLOW = 99)

// The curves of the fighters' swims (settings "MovingAnimationCurvesContainer"), each running from
// 0 to 1 over 0..1. Reading it rejects a container without LIGHT and LIGHT_1, which every battle uses.
struct MovingAnimationCurvesContainer {
    struct AnimationCurveItem {
        AnimationType type = AnimationType::NONE;
        engine::AnimationCurve Curve;
    };
    std::vector<AnimationCurveItem> animations;

    // The curve of the first listed item of the type, or null.
    const engine::AnimationCurve* GetAnimationCurve(AnimationType type) const;
};

void from_json(const nlohmann::json& json, MovingAnimationCurvesContainer::AnimationCurveItem& item);
void from_json(const nlohmann::json& json, MovingAnimationCurvesContainer& container);

} // namespace App::Battle
