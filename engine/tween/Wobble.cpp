/*
 * Computes offsets that start and end at rest. The punch and jump waves are pure functions of
 * progress, while a shake draws its points once in the constructor and At only interpolates
 * between them.
 */
#include "engine/tween/Wobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float PunchWave(float progress, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    const float along = std::clamp(progress, 0.0f, 1.0f) * swings;
    // At progress 1 `along` equals `swings`; the cap stays in the last swing, whose sine ends at
    // about 0.
    const int swing = std::min(swings - 1, static_cast<int>(along));
    const float size = 1 - static_cast<float>(swing) / swings;
    const float direction = swing % 2 == 0 ? 1 : -std::clamp(elasticity, 0.0f, 1.0f);
    // With vibrato 4, elasticity 0.5 and progress 0.375, `along` is 1.5, swing 1, size 0.75 and
    // direction -0.5, giving -0.375.
    return size * direction * std::sin(std::numbers::pi_v<float> * (along - swing));
}

float JumpWave(float progress, int jumps) {
    return std::abs(std::sin(std::numbers::pi_v<float> * std::max(1, jumps) * std::clamp(progress, 0.0f, 1.0f)));
}

ShakePath::ShakePath(Vector3 strength, int vibrato, float randomness, bool fadeOut, RandomGenerator& random) {
    const int count = std::max(1, vibrato);
    const float freedom = std::clamp(randomness, 0.0f, 180.0f) / 180;
    float sign = random.Value() < 0.5f ? -1 : 1;
    // Randomness 90 gives freedom 0.5, so a draw of 0.4 scales the component by 0.8.
    auto axis = [&](float s, float size) { return s * size * sign * (1 - freedom * random.Value()); };
    _points.push_back({});
    for (int i = 0; i < count; ++i) {
        const float size = fadeOut ? static_cast<float>(count - i) / count : 1;
        // Draws go in the fixed order x, y, z, so a seed repeats its path.
        const float x = axis(strength.x, size);
        const float y = axis(strength.y, size);
        const float z = axis(strength.z, size);
        _points.push_back({x, y, z});
        sign = -sign;
    }
    _points.push_back({});
}

Vector3 ShakePath::At(float progress) const {
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
    // The path has at least three points; the cap keeps i + 1 inside it at progress 1.
    const size_t i = std::min(_points.size() - 2, static_cast<size_t>(along));
    return Vector3::Lerp(_points[i], _points[i + 1], along - static_cast<float>(i));
}

} // namespace engine
