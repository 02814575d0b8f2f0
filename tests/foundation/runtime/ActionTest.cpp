/*
 * Checks when two actions count as equal and what calling one does. A bound method compares by
 * object and method together, a closure matches only copies of the same wrapped action, and an
 * empty action may be called without effect. The last test binds a component's method, destroys
 * the owning object and expects the action to go quiet while staying comparable and true.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/runtime/Action.h"

using CodeBase::Infrastructure::Action;

namespace action_test {

struct Listener {
    int calls = 0;
    void OnShown() { ++calls; }
    void OnHidden() { ++calls; }
};

struct ListenerComponent : engine::Component {
    int calls = 0;
    void OnShown() { ++calls; }
};

} // namespace action_test

using namespace action_test;

TEST(Action, MethodsOnTheSameObjectAreEqualAndCallThatObject) {
    Listener first, second;
    Action shown = Action::Of<&Listener::OnShown>(first);
    EXPECT_EQ(shown, Action::Of<&Listener::OnShown>(first)) << "made again, as a subscriber takes itself back";
    EXPECT_FALSE(shown == Action::Of<&Listener::OnHidden>(first));
    EXPECT_FALSE(shown == Action::Of<&Listener::OnShown>(second));
    shown();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

TEST(Action, ClosuresAreEqualOnlyToTheirCopies) {
    int calls = 0;
    auto body = [&calls] { ++calls; };
    Action closure = body;
    Action copy = closure;
    EXPECT_EQ(copy, closure);
    EXPECT_FALSE(closure == Action(body)) << "the same code wrapped again is another action";
    copy();
    EXPECT_EQ(calls, 1);

    Action empty = std::function<void()>();
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, Action());
    empty(); // calls nothing
}

TEST(Action, ActionOnADestroyedComponentCallsNothing) {
    engine::Engine eng;
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<ListenerComponent>();
    Action shown = Action::Of<&ListenerComponent::OnShown>(*listener);
    shown();
    EXPECT_EQ(listener->calls, 1);
    engine::GameObject::Destroy(&listener->Owner());
    // Destroy is followed by a frame so the removal can take effect. From here `listener` may
    // dangle, so the test reads nothing through it.
    eng.Step();
    shown(); // its memory may be gone: must not be touched
    EXPECT_TRUE(shown) << "still the same action, for taking it back";
}
