#pragma once
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/FieldTable.h"

namespace engine {

// A curve of keyframes, evaluated by cubic Hermite segments between neighbouring keys and held
// at the first and last key's value outside them. Keys are kept sorted by time.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        static constexpr auto Fields() {
            return JsonFields(Field("time", &Keyframe::time), Field("value", &Keyframe::value),
                              OptionalField("inTangent", &Keyframe::inTangent),
                              OptionalField("outTangent", &Keyframe::outTangent));
        }
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // From (0, 0) to (1, 1) with flat ends: the ease in and out of a swim.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

// {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0}, ...]}; the tangents may be left out (0).
void from_json(const nlohmann::json& json, AnimationCurve& curve);

} // namespace engine
