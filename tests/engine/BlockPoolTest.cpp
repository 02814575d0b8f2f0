#include <gtest/gtest.h>

#include <cstring>

#include "engine/BlockPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

using namespace engine;

namespace {

TEST(BlockPoolTest, AFreedBlockIsHandedOutAgainForAnySizeOfItsClass) {
    void* block = BlockPool::Allocate(100);
    std::memset(block, 0xAB, 100);
    BlockPool::Free(block, 100);
    // 100 and 128 bytes share a class of 64-byte steps; 129 is the next class up.
    void* again = BlockPool::Allocate(128);
    EXPECT_EQ(again, block);
    std::memset(again, 0xCD, 128); // the whole class size is usable
    void* other = BlockPool::Allocate(129);
    EXPECT_NE(other, again);
    BlockPool::Free(again, 128);
    BlockPool::Free(other, 129);
}

struct Host : Component {};

Routine EndsAtOnce() { co_return; }

Routine WaitsAFrame() { co_await NextFrame(); }

TEST(BlockPoolTest, AHandleOfAnEndedRoutineStaysEndedWhenTheNextRoutineReusesItsMemory) {
    Engine eng;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto ended = host->StartRoutine(EndsAtOnce());
    auto waiting = host->StartRoutine(WaitsAFrame());
    EXPECT_FALSE(ended.IsRunning());
    EXPECT_TRUE(waiting.IsRunning());
    eng.Step();
    EXPECT_FALSE(waiting.IsRunning());
    // Started again and again, routines keep reusing the same memory and their handles stay true.
    for (int i = 0; i < 3; ++i) {
        auto again = host->StartRoutine(WaitsAFrame());
        EXPECT_TRUE(again.IsRunning());
        EXPECT_FALSE(ended.IsRunning());
        EXPECT_FALSE(waiting.IsRunning());
        eng.Step();
        EXPECT_FALSE(again.IsRunning());
    }
}

} // namespace
