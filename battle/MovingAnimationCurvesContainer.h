#pragma once
#include <cstdint>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Enum.h"
#include "engine/assets/FieldTable.h"

namespace App::Battle {

VORREL_ENUM(AnimationType, int32_t, NONE = 0, LIGHT = 1, MEDIUM = 2, HEAVY = 3, LIGHT_1 = 4, SLOW = 99)

// The curves of the fighters' swims (settings "MovingAnimationCurvesContainer"), each running from
// 0 to 1 over 0..1. Reading it rejects a container without LIGHT and LIGHT_1, which every battle uses.
struct MovingAnimationCurvesContainer {
    static constexpr const char* NAME = "MovingAnimationCurvesContainer";

    struct AnimationCurveItem {
        AnimationType type = AnimationType::NONE;
        engine::AnimationCurve Curve;

        static constexpr auto Fields() {
            return engine::JsonFields(engine::Field("type", &AnimationCurveItem::type),
                                      engine::Field("Curve", &AnimationCurveItem::Curve));
        }
    };
    std::vector<AnimationCurveItem> animations;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("animations", &MovingAnimationCurvesContainer::animations));
    }
    void Validate() const;

    // The curve of the first listed item of the type, or null.
    const engine::AnimationCurve* GetAnimationCurve(AnimationType type) const;
};

} // namespace App::Battle
