#include <gtest/gtest.h>

#include <string>

#include "battle/CustomEventManager.h"

using App::Battle::CustomEventManager;

namespace {

class CompleteFightStateTest : public ::testing::Test {
protected:
    ~CompleteFightStateTest() override { Event().RemoveAllListeners(); }
    static CustomEventManager::Event& Event() { return CustomEventManager::CompleteFightState; }
    std::string _heard;
};

} // namespace

TEST_F(CompleteFightStateTest, ListenersHearInTheOrderAddedUntilRemoved) {
    Event().AddListener([this] { _heard += "a"; });
    const auto b = Event().AddListener([this] { _heard += "b"; });
    Event().AddListener([this] { _heard += "c"; });
    Event().Invoke();
    Event().RemoveListener(b);
    Event().Invoke();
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
    uint64_t second = 0;
    Event().AddListener([&] {
        _heard += "a";
        Event().RemoveListener(second);
        Event().AddListener([this] { _heard += "x"; });
    });
    second = Event().AddListener([this] { _heard += "b"; });
    Event().Invoke();
    EXPECT_EQ(_heard, "a");
    Event().RemoveAllListeners(); // a listener may clear the event while it runs
    Event().AddListener([&] {
        _heard += "r";
        Event().RemoveAllListeners();
    });
    Event().AddListener([this] { _heard += "z"; });
    Event().Invoke();
    EXPECT_EQ(_heard, "ar");
}
