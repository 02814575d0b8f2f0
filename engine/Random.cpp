/*
 * Draws repeatable random numbers from four 32-bit words of state. NextUInt32 advances the state,
 * and the ranges and Value are all derived from its draws. The static Random functions share the
 * current engine's generator, so an added or removed draw shifts every number that follows.
 */
#include "engine/Random.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must be from 1 to 31; with 0 the right shift would be by 32, which is undefined.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

struct RandomModule : IEngineModule {
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter
    explicit RandomModule(Engine& engine) : generator(engine.GetSettings().randomSeed) {}
    RandomGenerator generator;
};

RandomGenerator& Current() { return Engine::Current().Module<RandomModule>().generator; }

} // namespace

RandomGenerator::RandomGenerator(uint32_t seed) {
    uint64_t state = seed;
    // The generator would stay at zero forever from an all-zero state. Two successive SplitMix64
    // results always differ, so a and b cannot both be zero, even for seed 0.
    const uint64_t a = SplitMix64(state);
    const uint64_t b = SplitMix64(state);
    _state = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
}

uint32_t RandomGenerator::NextUInt32() {
    const uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
    // Taken before _state[1] changes below; the order of these steps decides the sequence.
    const uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = RotateLeft(_state[3], 11);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the span from INT_MIN to INT_MAX does not fit an int.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-and-shift with rejection of the few draws that would favour low values.
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * span;
    auto low = static_cast<uint32_t>(product);
    if (low < span) {
        // This is 2^32 modulo span: for a span of 6 it is 4, so draws whose low half is 0 to 3 are
        // repeated. One call may therefore use several draws.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    // The high half lies in 0 to span - 1: for Range(10, 16), a draw of 0x90000000 times 6 has the
    // high half 3 and gives 13.
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float RandomGenerator::ToUnit(uint32_t bits) {
    // 24 bits are all a float holds below 1; the top value maps to exactly 1.
    return static_cast<float>(static_cast<double>(bits >> 8) / 16777215.0);
}

float RandomGenerator::Value() { return ToUnit(NextUInt32()); }

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    // Returned directly because rounding in the formula below could miss the upper end.
    if (t == 1.0f) return maxInclusive;
    const float value = minInclusive + (maxInclusive - minInclusive) * t;
    // Keeps rounding from leaving the range; the min and max also allow reversed ends, as in
    // Range(5, 2).
    return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

void Random::InitState(uint32_t seed) { Current() = RandomGenerator(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Current().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return Current().Range(minInclusive, maxInclusive); }
float Random::Value() { return Current().Value(); }

} // namespace engine
