/*
 * Builds keyframe curves and samples them. The factories and from_json both go through the
 * constructor, which sorts the keys, and Evaluate relies on that order for its binary search.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>

#include "engine/assets/JsonFields.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Keys at one time would divide by zero, so the slope is then 0. From (0, 10) to (4, 30) it is
    // 5, and equal tangents make the segment straight.
    const float slope = timeEnd == timeStart ? 0 : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    // The early returns leave only times strictly between the first and last key, so next has a
    // key before it.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Tangents are per unit of time, hence the factor span below. At t = 0.5 the weights are 0.5,
    // 0.125, 0.5 and -0.125.
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void from_json(const nlohmann::json& json, AnimationCurve& curve) {
    std::vector<AnimationCurve::Keyframe> keys;
    ReadField(json, "keys", keys);
    curve = AnimationCurve(std::move(keys));
}

} // namespace engine
