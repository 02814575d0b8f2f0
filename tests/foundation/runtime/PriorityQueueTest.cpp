/*
 * Covers a queue kept in ascending order, where a newcomer goes in front of items of equal
 * priority. Iteration and repeated Dequeue must agree on that order, and taking from an empty
 * queue throws. Ordering uses `<` on the priority alone while Remove uses `==` on both fields, and
 * the items are chosen to tell the two apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/runtime/PriorityQueue.h"

using CodeBase::Infrastructure::PriorityQueue;
using testing::ElementsAre;

namespace {

// Ordered by priority only; equal only when both fields are.
struct Item {
    int priority;
    char name;
    bool operator<(const Item& other) const { return priority < other.priority; }
    bool operator==(const Item& other) const = default;
};

std::vector<char> Names(const PriorityQueue<Item>& queue) {
    std::vector<char> names;
    for (const Item& item : queue) names.push_back(item.name);
    return names;
}

} // namespace

TEST(PriorityQueue, EmptyQueueRefusesPeekAndDequeue) {
    PriorityQueue<Item> queue;
    // The unary plus turns each lambda into a plain function pointer. Without it the two closures
    // have different types and the braced list has no common one to deduce.
    for (auto take : {+[](PriorityQueue<Item>& q) { q.Peek(); }, +[](PriorityQueue<Item>& q) { q.Dequeue(); }}) {
        try {
            take(queue);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Queue is empty.");
        }
    }
    queue.Enqueue({1, 'a'});
    queue.Dequeue();
    EXPECT_THROW(queue.Peek(), std::logic_error) << "emptied again";
    EXPECT_EQ(queue.Count(), 0);
}

TEST(PriorityQueue, KeepsAscendingOrderWithTheNewestOfEqualsFirst) {
    PriorityQueue<Item> queue;
    // The three items of priority 5 arrive as a, c, e and must leave as e, c, a, between 3 and 9.
    queue.Enqueue({5, 'a'});
    queue.Enqueue({1, 'b'});
    queue.Enqueue({5, 'c'});
    queue.Enqueue({3, 'd'});
    queue.Enqueue({5, 'e'});
    queue.Enqueue({9, 'f'});
    EXPECT_EQ(queue.Count(), 6);
    EXPECT_THAT(Names(queue), ElementsAre('b', 'd', 'e', 'c', 'a', 'f'));
    EXPECT_EQ(queue.Peek().name, 'b');

    std::vector<char> taken;
    while (queue.Count() > 0) taken.push_back(queue.Dequeue().name);
    EXPECT_THAT(taken, ElementsAre('b', 'd', 'e', 'c', 'a', 'f'));
}

TEST(PriorityQueue, RemoveTakesTheFirstEqualItemOrNothing) {
    PriorityQueue<Item> queue;
    queue.Enqueue({2, 'a'});
    queue.Enqueue({2, 'b'});
    queue.Enqueue({4, 'a'});

    EXPECT_FALSE(queue.Remove({3, 'a'})) << "same name, other priority";
    EXPECT_FALSE(queue.Remove({2, 'z'}));
    EXPECT_EQ(queue.Count(), 3);
    EXPECT_THAT(Names(queue), ElementsAre('b', 'a', 'a'));

    // Item b stands first with the same priority but stays, since its name differs; {4, 'a'} stays
    // because its priority does.
    EXPECT_TRUE(queue.Remove({2, 'a'}));
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_THAT(Names(queue), ElementsAre('b', 'a'));
    EXPECT_EQ(queue.Peek().priority, 2);
    EXPECT_FALSE(queue.Remove({2, 'a'})) << "already gone";
}
