#include <gtest/gtest.h>

#include "core/Signals.h"
#include "progression/TutorialController.h"
#include "tests/progression/ProgressionTestWorld.h"

using App::Tutorial::Extension;
using App::Tutorial::TutorialController;
using App::Tutorial::TutorialStepType;
using Strings = std::vector<std::string>;

namespace {

class TutorialControllerTest : public ::testing::Test {
protected:
    TutorialController& MakeController(TutorialStepType stored) {
        _world.data.SetTutorialCurrentStep(stored);
        // As on the bootstrapper's template: injected before the object becomes active.
        auto* owner = engine::GameObject::Create("Bootstrapper");
        owner->SetActive(false);
        auto* controller = owner->AddComponent<TutorialController>();
        controller->Construct(_world.data, _world.analytics, _world.bus);
        owner->SetActive(true);
        _controller = controller;
        return *controller;
    }
    // Sets the step through the signal, as the scenes do, and forgets the events so far.
    void MoveTo(TutorialStepType step) {
        _world.bus.Fire(App::Signals::SetTutorialStepSignal{step});
        _world.analytics.events.clear();
    }

    ProgressionTest::World _world;
    engine::Ref<TutorialController> _controller;
};

} // namespace

TEST_F(TutorialControllerTest, AFinishedTutorialRemovesTheControllerAtOnce) {
    auto& controller = MakeController(TutorialStepType::NONE);
    controller.Setup();
    // Deaf already in the frame of the set-up, before the removal takes effect.
    _world.bus.Fire(App::Signals::SetTutorialStepSignal{TutorialStepType::MERGE});
    _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
    _world.engine.Step();
    EXPECT_EQ(_controller.Get(), nullptr);
    _world.bus.Fire(App::Signals::SetTutorialStepSignal{TutorialStepType::BOSS_OPEN});
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::NONE);
    EXPECT_TRUE(_world.analytics.events.empty());
}

TEST_F(TutorialControllerTest, TheBattleTutorialStartsOnceAtTheNextStepWithoutStoringIt) {
    auto& controller = MakeController(TutorialStepType::TUTORIAL_BATTLE);
    controller.Setup();
    EXPECT_EQ(_world.analytics.events, Strings{"tutor_game_start"});
    EXPECT_EQ(controller.Current(), TutorialStepType::SHOOT_HIM);
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::TUTORIAL_BATTLE);

    _world.bus.Fire<App::Signals::ShowTutorialSignal>(); // SHOOT_HIM speaks
    EXPECT_EQ(_world.analytics.events, (Strings{"tutor_game_start", "tutor_game_dialog-1_start"}));
}

TEST_F(TutorialControllerTest, AnotherStoredStepIsTakenAsItIs) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    controller.Setup();
    EXPECT_EQ(controller.Current(), TutorialStepType::MERGE);
    EXPECT_TRUE(_world.analytics.events.empty());
    EXPECT_NE(_controller.Get(), nullptr);
}

TEST_F(TutorialControllerTest, CompletingAStepStoresItAndMakesItsNextStepCurrent) {
    auto& controller = MakeController(TutorialStepType::TUTORIAL_BATTLE);
    controller.Setup();
    _world.analytics.events.clear();

    _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
    EXPECT_TRUE(_world.data.GetTutorialStepComplete(TutorialStepType::SHOOT_HIM));
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::SHOOT_POINTER);
    EXPECT_EQ(controller.Current(), TutorialStepType::SHOOT_POINTER);
    EXPECT_EQ(_world.analytics.events, Strings{"tutor_game_dialog-1_complete"});
}

TEST_F(TutorialControllerTest, StepsWithTheirOwnCompletion) {
    struct Case {
        TutorialStepType step;
        TutorialStepType next;
        Strings events;
    };
    const Case cases[] = {
        // the merge tutorial's last pointer also unlocks its end
        {TutorialStepType::MERGE_POINTER_2, TutorialStepType::MERGE_TUTORIAL_END,
         {"tutor_merge_complete", "tutor_merge_card-2_complete"}},
        // no completion event for the battle tutorial's start
        {TutorialStepType::TUTORIAL_BATTLE, TutorialStepType::SHOOT_HIM, {}},
        // a step without an event name sends nothing
        {TutorialStepType::MAIN_TUTORIAL_END, TutorialStepType::NONE, {}},
    };
    auto& controller = MakeController(TutorialStepType::MERGE);
    controller.Setup();
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.step));
        MoveTo(c.step);
        EXPECT_EQ(_world.data.GetTutorialCurrentStep(), c.step);
        _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
        EXPECT_TRUE(_world.data.GetTutorialStepComplete(c.step));
        EXPECT_EQ(_world.data.GetTutorialCurrentStep(), c.next);
        EXPECT_EQ(_world.analytics.events, c.events);
    }
    EXPECT_TRUE(_world.data.GetExtensionUnlock(Extension::MERGE_TUTOR_END));
}

TEST_F(TutorialControllerTest, ShowingSendsTheStartEventOnlyForSpeakingSteps) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    controller.Setup();
    MoveTo(TutorialStepType::SHOOT_POINTER); // a pointer step: no speech
    _world.bus.Fire<App::Signals::ShowTutorialSignal>();
    EXPECT_TRUE(_world.analytics.events.empty());

    controller.SetEnabled(false); // a disabled controller hears nothing
    _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::SHOOT_POINTER);
    controller.SetEnabled(true);
    _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::MANA_HELP);
}
