/*
 * Checks object pools and small collection helpers through their public calls. The pool tests use
 * a subclass whose objects carry a number and a reset count, so an assertion can tell which object
 * came back and how often it was reset. The test pool goes on owning those objects after the pool
 * logic lets go of them, which keeps raw pointers usable for later checks. Tests that touch scene
 * objects or random draws construct an engine first.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/assets/Templates.h"
#include "ui/pools/Pool.h"
#include "ui/pools/SceneObjectPool.h"
#include "ui/utils/CollectionUtils.h"
#include "ui/utils/MutableTuple.h"

using Library::Pools::IPoolable;
using Library::Pools::Pool;
using Library::Utils::CollectionUtils;

namespace {

struct Shot : IPoolable {
    int id = 0;
    int resets = 0;
    void Reset() override { ++resets; }
};

// Makes numbered shots and keeps them alive.
class ShotPool : public Pool<Shot*> {
public:
    using Pool::Pool;
    int destroyed = 0;

protected:
    // Ids start at 1, because the vector has already grown when its size is read. Holding each
    // shot by unique_ptr keeps its address fixed when the vector reallocates, so pointers handed
    // out earlier stay valid.
    Shot* NewObject() override {
        made.push_back(std::make_unique<Shot>());
        made.back()->id = static_cast<int>(made.size());
        return made.back().get();
    }
    // Only counts: deleting here would free a shot that made still owns.
    void Destroy(Shot*&) override { ++destroyed; }

public:
    std::vector<std::unique_ptr<Shot>> made;
};

// Declared out of numeric order, so that Values can be seen to sort by value.
VORREL_ENUM(Fruit, int, PEAR = 3, APPLE = 1, PLUM = 2)

} // namespace

TEST(PoolTest, FreedObjectsComeBackInTheOrderTheyWereFreed) {
    ShotPool pool;
    std::vector<Shot*> shots;
    for (int i = 0; i < 5; ++i) shots.push_back(pool.Obtain());
    // An id is one above its index, so this frees ids 4, 1, 5, 2, 3.
    for (int i : {3, 0, 4, 1, 2}) pool.Free(shots[i]);
    EXPECT_EQ(pool.GetFree(), 5);
    EXPECT_EQ(pool.Peak(), 5);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(pool.Obtain()->id);
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 5, 2, 3}));
    EXPECT_EQ(pool.Peak(), 5) << "the highest stays";
    EXPECT_EQ(pool.Obtain()->id, 6) << "none free: a new one";
    // This shot was obtained twice but freed once, so a count of 1 ties the reset to Free.
    EXPECT_EQ(shots[0]->resets, 1);
}

TEST(PoolTest, APoolOfMaxZeroKeepsNothingButStillResets) {
    ShotPool pool(16, 0);
    Shot* shot = pool.Obtain();
    pool.Free(shot);
    EXPECT_EQ(shot->resets, 1);
    EXPECT_EQ(pool.GetFree(), 0);
    // The freed shot is still alive in made, so its address can't be reused and a different
    // pointer means a new object.
    EXPECT_NE(pool.Obtain(), shot);
    EXPECT_EQ(pool.Max(), 0);
    EXPECT_EQ(ShotPool().Max(), 2147483647);
}

TEST(PoolTest, FreeingNothingIsRefusedAndClearHandsOverTheFreeOnes) {
    ShotPool pool;
    pool.Free(pool.Obtain());
    try {
        pool.Free(nullptr);
        FAIL() << "a null object is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "object cannot be null.");
    }
    // The refused null left the queue as it was.
    EXPECT_EQ(pool.GetFree(), 1);
    pool.Clear();
    EXPECT_EQ(pool.destroyed, 1);
    EXPECT_EQ(pool.GetFree(), 0);
    EXPECT_THROW(ShotPool(-1), std::invalid_argument);
}

TEST(SceneObjectPoolTest, CopiesAreMadeUnderTheParentAndClearLeavesThemAlive) {
    engine::Engine engine;
    engine::Templates::Get().Register("Bullet", [](engine::GameObject&, const nlohmann::json&) {});
    auto* parent = engine::GameObject::Create("Bullets");
    Library::Pools::SceneObjectPool pool("Bullet", parent);
    engine::GameObject* bullet = pool.Obtain();
    EXPECT_EQ(bullet->Parent(), parent);
    EXPECT_EQ(bullet->Name(), "Bullet(Clone)");
    pool.Free(bullet);
    pool.Clear();
    // A frame is run before the check, so a destruction put off until then would show.
    engine.Step();
    EXPECT_FALSE(bullet->IsDestroyed());
    EXPECT_NE(pool.Obtain(), bullet);
}

// Mended: drawing from an empty list is a clear error, never a read out of range.
TEST(CollectionUtilsTest, RandomDrawsInsideItsRangeAndRefusesAnEmptyOne) {
    engine::Engine engine;
    const std::vector<int> list{10, 20, 30, 40};
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[CollectionUtils::Random(list)];
    EXPECT_EQ(seen.size(), 4u);
    for (int i = 0; i < 100; ++i) {
        // The upper bound is exclusive: 1 to 3 covers indices 1 and 2, which hold 20 and 30.
        int drawn = CollectionUtils::Random(list, 1, 3);
        EXPECT_TRUE(drawn == 20 || drawn == 30) << drawn;
    }
    EXPECT_THROW(CollectionUtils::Random(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(CollectionUtils::Random(list, 2, 2), std::out_of_range);
    // A bound of 5 passes the four elements, so the call must throw whatever index would be drawn.
    EXPECT_THROW(CollectionUtils::Random(list, 0, 5), std::out_of_range);

    EXPECT_EQ(CollectionUtils::Values<Fruit>(), (std::vector<Fruit>{Fruit::APPLE, Fruit::PLUM, Fruit::PEAR}));
    std::map<Fruit, int> fruits;
    for (int i = 0; i < 100; ++i) ++fruits[CollectionUtils::Random<Fruit>()];
    EXPECT_EQ(fruits.size(), 3u);
}

TEST(CollectionUtilsTest, TakeLastAndGetOrDefault) {
    const std::vector<std::string> list{"a", "b"};
    struct Case {
        int count;
        std::vector<std::string> taken;
    };
    // A count above the size takes the whole list, and a negative one takes nothing.
    for (const Case& c : {Case{3, {"a", "b"}}, Case{1, {"b"}}, Case{0, {}}, Case{-2, {}}})
        EXPECT_EQ(CollectionUtils::TakeLast(list, c.count), c.taken) << c.count;

    const std::map<std::string, int> map{{"one", 1}};
    EXPECT_EQ(CollectionUtils::GetOrDefault(map, std::string("one")), 1);
    EXPECT_EQ(CollectionUtils::GetOrDefault(map, std::string("two")), 0);

    Library::Utils::MutableTuple<int, std::string> pair(1, "x");
    pair.Item2 = "y";
    EXPECT_EQ(pair.Item2, "y");
}
