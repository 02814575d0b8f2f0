#include <gtest/gtest.h>

#include "BattleTestWorld.h"
#include "engine/animation/SkeletonAnimation.h"

using namespace App::Battle;

namespace {

// The factory injects a bath after making it, enabled: the hub must still hear the boosters.
TEST(BathFastenersHandlerTest, TheFactorysBathHearsTheBlockFastenerBooster) {
    BattleTest::World world;
    world.Start();
    auto& hub = *world.Player().GetVorrelInfo().BathFastenersHandler.Get();
    hub.vorr = hub.Owner().AddComponent<engine::SkeletonAnimation>();
    hub.vorr->animations = {{"throw_bomb", 0.5f, {}}, {"idle", 1, {}}};
    world.bus.Fire(App::Signals::ActivateBoosterSignal{App::Boosters::BoosterType::BLOCK_FASTENER, false});
    EXPECT_EQ(hub.vorr->CurrentAnimation(0), "throw_bomb");
}

} // namespace
