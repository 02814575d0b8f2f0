#pragma once
#include <array>
#include <cstdint>

namespace engine {

// A seedable generator (xoshiro128**, seeded through splitmix64) that gives the same numbers for
// the same seed on every platform and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed);

    uint32_t NextUInt32();
    // [min, max): max excluded; min when max <= min. Unbiased.
    int Range(int minInclusive, int maxExclusive);
    // [min, max]: both ends included.
    float Range(float minInclusive, float maxInclusive);
    // [0, 1]: both ends included.
    float Value();

    // A 32-bit draw onto [0, 1]: 0 gives 0, the largest draw gives 1.
    static float ToUnit(uint32_t bits);

private:
    std::array<uint32_t, 4> _state;
};

// The engine's randomness: one generator per engine, seeded with Settings::randomSeed when first
// used, so a run with the same seed and the same calls repeats itself.
class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
};

} // namespace engine
