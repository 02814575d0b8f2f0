/*
 * Checks the seeded generator behind Random: equal seeds repeat a run, the raw sequence matches
 * fixed numbers, and ranges keep their bounds. Random works through the running engine, so those
 * tests create one first, while RandomGenerator is used on its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"

namespace engine {
namespace {

// The values depend on how many draws came before, so two results are equal only from the same
// generator state.
std::vector<int> Draws(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST(RandomTest, TheSeedRepeatsARun) {
    Engine::Settings settings;
    settings.randomSeed = 777;
    std::vector<int> first;
    {
        Engine engine(settings);
        first = Draws(50);
    }
    Engine engine(settings);
    EXPECT_EQ(Draws(50), first);
    // Reseeding rewinds the running engine's generator to the state it had at the start.
    Random::InitState(777);
    EXPECT_EQ(Draws(50), first);
    Random::InitState(778);
    EXPECT_NE(Draws(50), first);
}

TEST(RandomTest, TheSequenceIsFixedOnEveryPlatform) {
    // xoshiro128** seeded through splitmix64, worked out apart from this code; a change of the
    // generator would change every seeded run.
    RandomGenerator generator(12345);
    for (uint32_t expected : {2314518269u, 2498321016u, 2055377852u}) EXPECT_EQ(generator.NextUInt32(), expected);
    RandomGenerator other(1);
    for (uint32_t expected : {1695105466u, 1423115009u, 634581793u}) EXPECT_EQ(other.NextUInt32(), expected);
}

TEST(RandomTest, IntegerRangeExcludesMax) {
    Engine engine;
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(35, 50);
        ASSERT_GE(v, 35);
        ASSERT_LT(v, 50);
        seen.insert(v);
    }
    // 35 to 49 makes 15 values; 2000 draws leave practically no chance of missing one.
    EXPECT_EQ(seen.size(), 15u); // every value, the lowest included
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(7, 3), 7);
    for (int i = 0; i < 100; ++i) {
        // The width, 4294967295, does not fit in an int, so signed arithmetic on it would
        // overflow.
        const int wide = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
        ASSERT_EQ(Random::Range(-3, -2), -3);
    }
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    EXPECT_EQ(RandomGenerator::ToUnit(0), 0.0f);
    EXPECT_EQ(RandomGenerator::ToUnit(0xFFFFFFFFu), 1.0f);
    // An input 256 below the top must not round up to 1.
    EXPECT_LT(RandomGenerator::ToUnit(0xFFFFFEFFu), 1.0f);

    Engine engine;
    // Each starts at the opposite end, so the first draw replaces it.
    float low = 1, high = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = Random::Range(0.1f, 0.5f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.5f);
        const float reversed = Random::Range(3.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

} // namespace
} // namespace engine
