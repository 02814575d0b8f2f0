#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "MergeWorld.h"

using namespace MergeTest;

namespace {

constexpr int CARDS = 256; // level-1 paddles to begin with: one level-9 card in the end
constexpr int64_t MONEY = 1'000'000;

// The child: merges pairs of equal paddles from the stored collection, lowest level first, one
// after the other, until it is killed or nothing is left to merge. It writes "M" on the pipe after
// each merge and closes it when done.
[[noreturn]] void MergeUntilKilled(const std::string& folder, int fd) {
    {
        MergeWorld merging(folder);
        for (;;) {
            std::map<int, std::vector<std::shared_ptr<CardInfo>>> byLevel;
            for (const auto& card : merging.world.Collection()) byLevel[card->Level].push_back(card);
            auto pair = std::find_if(byLevel.begin(), byLevel.end(),
                                     [](const auto& level) { return level.second.size() >= 2; });
            if (pair == byLevel.end()) break;
            merging.Drop(*merging.left, pair->second[0]);
            merging.Drop(*merging.right, pair->second[1]);
            merging.RunFor(0.2f);
            merging.Press();
            merging.total->CompleteMerge();
            (void)!write(fd, "M", 1);
        }
    } // the store is written as its world ends
    _exit(0);
}

// Reopens the store: every merge is there whole (both sources gone, the result there, its price
// paid once) or not at all. A card of level L stands for 2^(L-1) paddles of level 1 and for what
// its merges cost. Returns the merges stored.
int ExpectWhole(const std::string& folder) {
    MergeWorld reopened(folder);
    int paddles = 0, merges = 0;
    int64_t spent = 0;
    std::set<int> ids;
    for (const auto& card : reopened.world.Collection()) {
        int64_t cost = 0;
        for (int level = 2; level <= card->Level; ++level) cost = 2 * cost + reopened.prices.GetMergeCostByLevel(level);
        paddles += 1 << (card->Level - 1);
        merges += (1 << (card->Level - 1)) - 1;
        spent += cost;
        EXPECT_TRUE(ids.insert(card->ID).second) << "ID " << card->ID << " twice";
    }
    EXPECT_TRUE(reopened.world.Deck().empty());
    EXPECT_EQ(paddles, CARDS) << "a merge is stored whole or not at all";
    EXPECT_EQ(reopened.Money(), MONEY - spent) << "each merge stored is paid once";
    return merges;
}

TEST(MergeKill, AMergeKilledAtAnyMomentLeavesItsSourcesOrItsResult) {
    static std::random_device device;
    const auto folder = std::filesystem::temp_directory_path() / ("vorrel-merge-kill-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    {
        MergeWorld seed(folder.string());
        for (int i = 0; i < CARDS; ++i) seed.world.AddCard(seed.world.Collection(), WeaponType::PADDLE, 1);
        seed.world.Store();
        seed.Money(MONEY);
    }
    std::mt19937 random(device());
    int merged = 0, kills = 0;
    for (bool done = false; !done;) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            MergeUntilKilled(folder.string(), pipeFds[1]);
        }
        close(pipeFds[1]);
        // A merge or two, then a moment that may fall inside the writer's pass (every 100 ms).
        for (int messages = std::uniform_int_distribution<int>(1, 2)(random); messages > 0 && !done; --messages) {
            pollfd next{pipeFds[0], POLLIN, 0};
            char message = 0;
            ASSERT_EQ(poll(&next, 1, 60'000), 1) << "the child stopped merging";
            done = read(pipeFds[0], &message, 1) != 1; // the pipe closed: nothing left to merge
        }
        if (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(random)));
            kill(child, SIGKILL);
            ++kills;
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        const int stored = ExpectWhole(folder.string());
        EXPECT_GE(stored, merged) << "what was stored stays";
        merged = stored;
    }
    EXPECT_EQ(merged, CARDS - 1) << "every merge was done in the end";
    EXPECT_GE(kills, 5);
    RecordProperty("Kills", kills);
    std::filesystem::remove_all(folder);
}

} // namespace
