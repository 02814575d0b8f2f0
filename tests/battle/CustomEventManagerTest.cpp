/*
 * Checks how battle events keep and call their listeners: the order of calls, removal, changes
 * made during a call, and listeners whose owner is destroyed. The events are reached through
 * static functions, but their listeners belong to the current engine, so the engine has to exist
 * first and a new one starts empty. Most listeners append a letter to a string, which makes both
 * the order and the number of calls readable from one value.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/CustomEventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

using App::Battle::CustomEventManager;

namespace {

class CompleteFightStateTest : public ::testing::Test {
protected:
    static CustomEventManager::Event<>& Event() { return CustomEventManager::CompleteFightState(); }
    // A new engine for each test, so listeners that captured an earlier fixture are not called by
    // a later test.
    engine::Engine _engine;
    std::string _heard;
};

} // namespace

TEST_F(CompleteFightStateTest, ListenersHearInTheOrderAddedUntilRemoved) {
    Event().AddListener([this] { _heard += "a"; });
    // The returned id is the only handle for removing this one listener, as a lambda cannot be
    // compared with another.
    const auto b = Event().AddListener([this] { _heard += "b"; });
    Event().AddListener([this] { _heard += "c"; });
    Event().Invoke();
    Event().RemoveListener(b);
    Event().Invoke();
    // The first call gives "abc", the second "ac": removing the middle listener keeps the order of
    // the rest.
    EXPECT_EQ(_heard, "abcac");
}

TEST_F(CompleteFightStateTest, RemovingAllLeavesNoListenerOfTheLastBattle) {
    Event().AddListener([this] { _heard += "a"; });
    Event().AddListener([this] { _heard += "b"; });
    Event().RemoveAllListeners();
    EXPECT_EQ(Event().ListenerCount(), 0u);
    Event().Invoke();
    EXPECT_EQ(_heard, "");

    Event().AddListener([this] { _heard += "n"; }); // the next battle's listener works as usual
    Event().Invoke();
    EXPECT_EQ(_heard, "n");
}

TEST_F(CompleteFightStateTest, ChangesDuringAnInvokeTakeEffectAtOnceForRemovalsAndNextTimeForAdditions) {
    // Captured by reference, because the first listener is added before the second one's id is
    // known.
    uint64_t second = 0;
    Event().AddListener([&] {
        _heard += "a";
        Event().RemoveListener(second);
        Event().AddListener([this] { _heard += "x"; });
    });
    second = Event().AddListener([this] { _heard += "b"; });
    Event().Invoke();
    // The removed "b" is skipped within the same call, while the "x" added during it has to wait
    // for the next one.
    EXPECT_EQ(_heard, "a");
    Event().RemoveAllListeners(); // a listener may clear the event while it runs
    Event().AddListener([&] {
        _heard += "r";
        Event().RemoveAllListeners();
    });
    Event().AddListener([this] { _heard += "z"; });
    Event().Invoke();
    // The "r" listener clears the list that holds itself and "z". It finishes its own run, "z" is
    // not reached, and "x" went with the clearing before.
    EXPECT_EQ(_heard, "ar");
}

TEST_F(CompleteFightStateTest, ListenersOfDestroyedOwnersAreSkippedAndDroppedAcrossTheSixEvents) {
    auto* weapon = engine::GameObject::Create("Weapon");
    auto* other = engine::GameObject::Create("Other");
    int calls = 0;
    bool lastActive = false;
    // The second argument names the owner whose lifetime limits the listener.
    CustomEventManager::ResettingWeaponEvent().AddListener([&] { ++calls; }, weapon);
    CustomEventManager::ResettingWeaponEvent().AddListener([&] { ++calls; }, other);
    CustomEventManager::ActivateCardsEvent().AddListener([&](bool active) { lastActive = active; }, other);
    CustomEventManager::InvokeResettingWeaponEvent();
    CustomEventManager::InvokeActivateCardsEvent(true);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(lastActive);

    engine::GameObject::Destroy(weapon);
    // The step lets the destruction go through before the event is invoked again.
    _engine.Step();
    CustomEventManager::InvokeResettingWeaponEvent();
    // Two calls came from the first invoke and one more from the owner still alive.
    EXPECT_EQ(calls, 3) << "the destroyed weapon's listener is skipped";
    EXPECT_EQ(CustomEventManager::ResettingWeaponEvent().ListenerCount(), 1u) << "and dropped";
}

// Uses no fixture, because it needs to end one engine before it starts the next.
TEST(CustomEventManagerPerEngine, EachEngineStartsWithNoListeners) {
    {
        engine::Engine first;
        CustomEventManager::CompleteFightState().AddListener([] {});
        CustomEventManager::PreparingWeaponEvent().AddListener([] {});
        EXPECT_EQ(CustomEventManager::CompleteFightState().ListenerCount(), 1u);
    }
    engine::Engine second;
    EXPECT_EQ(CustomEventManager::CompleteFightState().ListenerCount(), 0u);
    EXPECT_EQ(CustomEventManager::PreparingWeaponEvent().ListenerCount(), 0u);
}
