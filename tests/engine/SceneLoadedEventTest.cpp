/*
 * Pins down when a scene-loaded listener is called: from its subscription until the handle is
 * reset, destroyed, or left behind by its engine. Subscribe is static, so an Engine is alive
 * before each call to it. Listeners append to a shared vector, whose final contents show both who
 * was called and in which order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneLoadedEvent.h"

using namespace engine;

class SceneLoadedEventTest : public testing::Test {
protected:
    SceneLoadedEventTest() {
        eng.Scenes().Register("Main", 1, [](Scene&) {});
        eng.Scenes().Register("BattleScene", 2, [](Scene&) {});
    }
    Engine eng;
    std::vector<std::string> heard;
};

TEST_F(SceneLoadedEventTest, ListenersHearLoadsInOrderUntilTheirSubscriptionEnds) {
    auto first = SceneLoadedEvent::Subscribe([&](Scene& scene) { heard.push_back("first " + scene.Name()); });
    std::optional<SceneLoadedEvent::Subscription> second =
        SceneLoadedEvent::Subscribe([&](Scene& scene) { heard.push_back("second " + scene.Name()); });
    eng.Scenes().LoadScene("Main");
    // Emptying the optional destroys the Subscription, so here the destructor ends the listening;
    // first.Reset() below ends it while the handle lives on.
    second.reset();
    eng.Scenes().LoadScene("BattleScene");
    first.Reset();
    EXPECT_FALSE(first.IsActive());
    eng.Scenes().LoadScene("Main");
    EXPECT_EQ(heard, (std::vector<std::string>{"first Main", "second Main", "first BattleScene"}));
}

TEST_F(SceneLoadedEventTest, AMovedSubscriptionKeepsListeningAndTheOldOneIsEmpty) {
    auto original = SceneLoadedEvent::Subscribe([&](Scene&) { heard.push_back("heard"); });
    SceneLoadedEvent::Subscription moved = std::move(original);
    EXPECT_FALSE(original.IsActive());
    EXPECT_TRUE(moved.IsActive());
    original.Reset(); // nothing to end
    eng.Scenes().LoadScene("Main");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SceneLoadedEventTest, ListenersAddedOrRemovedDuringALoadTakeEffectFromTheNext) {
    SceneLoadedEvent::Subscription late, removed;
    auto adder = SceneLoadedEvent::Subscribe([&](Scene&) {
        heard.push_back("adder");
        removed.Reset();
        // Without the IsActive check the second load would replace late's subscription. The first
        // load gives "adder", the second "adder", "late"; removed was still due in the first load
        // and is skipped.
        if (!late.IsActive()) late = SceneLoadedEvent::Subscribe([&](Scene&) { heard.push_back("late"); });
    });
    removed = SceneLoadedEvent::Subscribe([&](Scene&) { heard.push_back("removed"); });
    eng.Scenes().LoadScene("Main");
    eng.Scenes().LoadScene("Main");
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "adder", "late"}));
}

TEST(SceneLoadedEventLifetime, ASubscriptionOutlivingItsEngineEndsQuietly) {
    SceneLoadedEvent::Subscription kept;
    {
        // The engine dies at the end of this block while kept lives on, which the fixture's engine
        // could not do.
        Engine eng;
        kept = SceneLoadedEvent::Subscribe([](Scene&) {});
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Reset();
}
