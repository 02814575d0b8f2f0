/*
 * Covers a typed publish/subscribe bus that a DiContainer installs and owns. A signal is a plain
 * struct that must be declared before it is fired or subscribed to; Fire then calls the handlers
 * synchronously, in subscription order, on the main thread. Handlers end by handle, by owner, or
 * when their owner is destroyed. Most tests let handlers append to a shared log and compare its
 * whole content, so a missing, extra or misplaced call shows up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/container/DiContainer.h"
#include "engine/container/SignalBus.h"

using namespace engine;
using testing::ElementsAre;

namespace signal_test {
struct GameOverSignal {
    long EnemyHealth = 0;
    long PlayerHealth = 0;
};
struct OpenCurtainSignal {};
struct Undeclared {};
struct Listener : Component {};
} // namespace signal_test

using namespace signal_test;

class SignalBusTest : public testing::Test {
protected:
    // bus is a reference into container, so container has to be declared before it: members are
    // initialized in declaration order.
    SignalBusTest() : bus(container.InstallSignalBus()) {
        bus.DeclareSignal<GameOverSignal>();
        bus.DeclareSignal<OpenCurtainSignal>();
    }
    Engine eng;
    DiContainer container;
    SignalBus& bus;
    std::vector<std::string> log;
};

TEST_F(SignalBusTest, FireDeliversACopyAtOnceInSubscriptionOrder) {
    EXPECT_EQ(&container.Resolve<SignalBus>(), &bus);
    bus.Subscribe<GameOverSignal>(
        [&](const GameOverSignal& s) { log.push_back("first " + std::to_string(s.PlayerHealth)); });
    // A handler may leave out the signal parameter when it needs only the event itself.
    bus.Subscribe<GameOverSignal>([&] { log.push_back("second"); });
    bus.Subscribe<GameOverSignal>(
        [&](const GameOverSignal& s) { log.push_back("third " + std::to_string(s.EnemyHealth)); });

    // Aggregate order puts EnemyHealth first, so the 40 is PlayerHealth: the first handler logs 40
    // and the third 0.
    GameOverSignal signal{0, 40};
    bus.Fire(signal);
    EXPECT_THAT(log, ElementsAre("first 40", "second", "third 0"));

    log.clear();
    bus.Fire<GameOverSignal>();
    EXPECT_THAT(log, ElementsAre("first 0", "second", "third 0")) << "a default record";
    EXPECT_NO_THROW(bus.Fire<OpenCurtainSignal>()) << "nobody hears it: dropped";
}

TEST_F(SignalBusTest, HandlersMaySubscribeUnsubscribeAndFireDuringDelivery) {
    // Both handles are declared ahead of the lambdas, which capture them by reference and read
    // them at delivery, after Subscribe has assigned them.
    SignalSubscription later;
    SignalSubscription self;
    bus.Subscribe<GameOverSignal>([&] {
        log.push_back("a");
        bus.Subscribe<GameOverSignal>([&] { log.push_back("added"); });
        bus.Unsubscribe(later);
        // A nested Fire runs to its end before this handler returns, which is why "nested" is
        // logged between "a" and "b".
        bus.Fire<OpenCurtainSignal>();
    });
    self = bus.Subscribe<GameOverSignal>([&] {
        log.push_back("b");
        bus.Unsubscribe(self);
    });
    later = bus.Subscribe<GameOverSignal>([&] { log.push_back("later"); });
    bus.Subscribe<OpenCurtainSignal>([&] { log.push_back("nested"); });

    bus.Fire<GameOverSignal>();
    EXPECT_THAT(log, ElementsAre("a", "nested", "b"))
        << "the new handler waits for the next delivery; the removed one is not called even from the snapshot";

    log.clear();
    // The first delivery's "added" is heard now. The "a" handler subscribes another one during
    // this delivery, and that one waits in turn, so "added" appears once and not twice.
    bus.Fire<GameOverSignal>();
    EXPECT_THAT(log, ElementsAre("a", "nested", "added"));
}

TEST_F(SignalBusTest, OwnedHandlersEndWithTheirOwnerOrByOwnerUnsubscribe) {
    auto* curtain = GameObject::Create("Curtain")->AddComponent<Listener>();
    auto* panel = GameObject::Create("Panel");
    // An owner can be a component, as here, or a whole GameObject, as with the panel.
    bus.Subscribe<OpenCurtainSignal>(*curtain, [&] { log.push_back("curtain"); });
    bus.Subscribe<OpenCurtainSignal>(*panel, [&] { log.push_back("panel"); });
    bus.Subscribe<OpenCurtainSignal>(*panel, [&] { log.push_back("panel again"); });
    bus.Subscribe<GameOverSignal>(*panel, [&] { log.push_back("panel game over"); });

    GameObject::Destroy(curtain);
    // The destroyed owner is processed in a Step, so one has to pass before the curtain's handler
    // is expected to be gone.
    eng.Step();
    // Drops both of the panel's handlers for this signal at once and leaves its GameOverSignal
    // handler in place.
    bus.Unsubscribe<OpenCurtainSignal>(*panel);
    bus.Fire<OpenCurtainSignal>();
    bus.Fire<GameOverSignal>();
    EXPECT_THAT(log, ElementsAre("panel game over"));

    bus.Unsubscribe<OpenCurtainSignal>(*panel); // nothing left: no effect
    // Unsubscribing tolerates an undeclared signal and an empty handle, whereas Fire and Subscribe
    // throw on an undeclared signal.
    bus.Unsubscribe<Undeclared>(*panel);
    bus.Unsubscribe(SignalSubscription{});
}

TEST_F(SignalBusTest, HandlerErrorEndsTheDeliveryAndReachesTheFirer) {
    // Subscribed first, so the delivery stops before it reaches the second handler, and the log
    // stays empty.
    bus.Subscribe<GameOverSignal>([&] { throw std::runtime_error("broken handler"); });
    bus.Subscribe<GameOverSignal>([&] { log.push_back("after"); });
    EXPECT_THROW(bus.Fire<GameOverSignal>(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(SignalBusTest, MisuseIsAnErrorNamingTheSignal) {
    // An exception that is not a logic_error passes through this helper and fails the test by
    // itself.
    auto expectError = [](auto&& call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error: " << message;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), message);
        }
    };
    expectError([&] { bus.Fire<Undeclared>(); }, "Signal 'signal_test::Undeclared' is not declared");
    expectError([&] { bus.Subscribe<Undeclared>([] {}); }, "Signal 'signal_test::Undeclared' is not declared");
    expectError([&] { bus.DeclareSignal<GameOverSignal>(); }, "Signal 'signal_test::GameOverSignal' is declared twice");
    expectError(
        [&] {
            // Built directly on the stack and not through GameObject::Create, so the engine has no
            // record of it and could not end the handler with its owner.
            GameObject stray("Stray", nullptr);
            bus.Subscribe<GameOverSignal>(stray, [] {});
        },
        "A subscriber to 'signal_test::GameOverSignal' is owned by 'Stray', which the engine does not hold");

    std::string offThread;
    std::thread([&] {
        // An exception leaving a thread's function would terminate the program, so it is caught on
        // the worker and its text carried out. The join makes the write to offThread visible
        // before the comparison below.
        try {
            bus.Fire<GameOverSignal>();
        } catch (const std::logic_error& e) {
            offThread = e.what();
        }
    }).join();
    EXPECT_EQ(offThread, "The signal bus is used from a thread other than the main thread");
}
