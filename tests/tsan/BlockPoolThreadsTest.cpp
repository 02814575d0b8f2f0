// The block pool shared by every thread, run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "engine/BlockPool.h"

using engine::BlockPool;

namespace {

TEST(BlockPoolThreadsTest, BlocksOfEverySizeAndFromSeveralThreadsStayApart) {
    // Each thread fills its blocks with its own byte and checks them before freeing: a block handed out
    // twice at once would be overwritten by another thread.
    std::vector<std::thread> threads;
    std::vector<int> faults(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &faults] {
            std::vector<std::pair<unsigned char*, size_t>> held;
            for (int round = 0; round < 200; ++round) {
                for (size_t size :
                     {size_t{0}, size_t{1}, size_t{64}, size_t{65}, BlockPool::MAX_BLOCK, BlockPool::MAX_BLOCK + 1}) {
                    auto* block = static_cast<unsigned char*>(BlockPool::Allocate(size));
                    std::memset(block, t, size ? size : 1);
                    held.emplace_back(block, size);
                }
                for (auto [block, size] : held) {
                    for (size_t i = 0; i < (size ? size : 1); ++i)
                        if (block[i] != t) ++faults[t];
                    BlockPool::Free(block, size);
                }
                held.clear();
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(faults, std::vector<int>(4, 0));
}

} // namespace
