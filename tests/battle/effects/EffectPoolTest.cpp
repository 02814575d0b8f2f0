/*
 * Checks the pool of splash effects: an effect is obtained, shown, and handed to FreeAfter, which
 * returns it to the pool once its time has passed. Time is counted in whole frames, so each test
 * stops just before or just after the return and compares the number of free effects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/effects/EffectPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"

namespace {

using App::Battle::EffectObjectPool;
using App::Battle::EffectPool;

class EffectPoolTest : public testing::Test {
protected:
    engine::Engine eng; // frames of 1/60 s
    // Initialised after the engine because members are built in declaration order, and placing the
    // pool needs a running engine.
    EffectObjectPool& splashes = Placed().GetEffectWithVorrPool();

    static EffectPool& Placed() {
        App::Battle::RegisterEffectTemplates(engine::Templates::Get());
        engine::Templates::Get().Instantiate(EffectPool::TEMPLATE);
        return EffectPool::Instance();
    }
};

TEST_F(EffectPoolTest, AShownEffectGoesBackOnceItsRealTimeHasPassedEvenWithTheGameStopped) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        // With a scale of 0 game time stands still, so only a timer on real time can return the
        // effect.
        engine::Time::Get().SetTimeScale(scale);
        auto* splash = splashes.Obtain();
        splash->SetActive(true);
        splashes.FreeAfter(splash, 0.35f); // 21 frames, counting the one it is shown in
        eng.RunFrames(20);
        EXPECT_TRUE(splash->ActiveSelf());
        EXPECT_EQ(splashes.FreeCount(), EffectPool::INITIAL_CAPACITY - 1);
        eng.Step();
        EXPECT_FALSE(splash->ActiveSelf());
        EXPECT_EQ(splashes.FreeCount(), EffectPool::INITIAL_CAPACITY);
    }
}

TEST_F(EffectPoolTest, AnEffectDestroyedWhileShownIsForgottenAndTheOthersStillGoBackInTheirOrder) {
    auto* first = splashes.Obtain();
    auto* gone = splashes.Obtain();
    auto* last = splashes.Obtain();
    splashes.FreeAfter(first, 0.1f);
    splashes.FreeAfter(gone, 0.1f);
    splashes.FreeAfter(last, 0.2f);
    engine::GameObject::Destroy(gone);
    // 0.1 s is 6 frames, so after 7 the first is back and the last, due after 12, is still out.
    // Three were taken and one returned: capacity - 2.
    eng.RunFrames(7);
    EXPECT_EQ(splashes.FreeCount(), EffectPool::INITIAL_CAPACITY - 2); // first is back
    // Other effects are free too, so this shows that the one returned latest is handed out first.
    EXPECT_EQ(splashes.Obtain(), first);
    eng.RunFrames(6);
    EXPECT_EQ(splashes.FreeCount(), EffectPool::INITIAL_CAPACITY - 2); // last is back, gone never
    EXPECT_EQ(splashes.Obtain(), last);
    EXPECT_THROW(splashes.FreeAfter(nullptr, 1), std::invalid_argument);
}

} // namespace
