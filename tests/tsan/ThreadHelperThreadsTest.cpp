// Work posted to the main thread from several threads while frames run, under ThreadSanitizer.
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/runtime/ThreadHelper.h"

TEST(ThreadHelperThreads, WorkPostedWhileFramesRunArrivesOnceAndInEachSendersOrder) {
    constexpr int SENDERS = 4;
    constexpr int EACH = 300;
    engine::Engine eng;
    auto& helper = *engine::GameObject::Create("Threads")->AddComponent<Library::Common::ThreadHelper>();
    const auto mainThread = std::this_thread::get_id();

    // Touched on the main thread only: the posted work must run there.
    std::array<std::vector<int>, SENDERS> received;
    // A plain int, like the plain vectors above: if posted work ran on several threads,
    // ThreadSanitizer could report the race as well as the count being wrong.
    int offMainThread = 0;
    std::vector<std::thread> senders;
    for (int sender = 0; sender < SENDERS; ++sender)
        senders.emplace_back([&, sender] {
            // The posted work runs later, so it copies sender and n; a reference to n would see a
            // changed or ended loop variable.
            for (int n = 0; n < EACH; ++n)
                helper.Enqueue([&, sender, n] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    received[sender].push_back(n);
                });
        });

    auto all = [&] {
        size_t total = 0;
        for (const auto& list : received) total += list.size();
        return total == SENDERS * EACH;
    };
    // The frame limit turns lost work into a failed size check instead of an endless loop.
    for (int frame = 0; frame < 100000 && !all(); ++frame) eng.Step();
    for (auto& sender : senders) sender.join();
    // One more frame after the senders have ended runs anything still queued; work delivered twice
    // would make a list longer than 300.
    eng.Step();

    EXPECT_EQ(offMainThread, 0);
    for (const auto& list : received) {
        ASSERT_EQ(list.size(), static_cast<size_t>(EACH));
        for (int n = 0; n < EACH; ++n) EXPECT_EQ(list[n], n);
    }
}
