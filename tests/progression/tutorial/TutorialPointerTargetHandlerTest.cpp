/*
 * Checks which object the pointer signal names for the tutorial step held in the data. The test
 * changes the step, fires a request on the bus and collects the targets that come back.
 */
#include <gtest/gtest.h>

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "progression/tutorial/TutorialPointerTargetHandler.h"
#include "tests/progression/ProgressionTestWorld.h"

using App::Tutorial::TutorialPointerTargetHandler;
using App::Tutorial::TutorialStepType;

TEST(TutorialPointerTargetHandler, PointsAtTheCurrentStepsFirstEntryAndOtherwiseSendsNothing) {
    ProgressionTest::World world;
    auto* object = engine::GameObject::Create("Targets");
    // The object stays inactive until the table and the dependencies are set, so activation finds
    // both in place.
    object->SetActive(false);
    auto* handler = object->AddComponent<TutorialPointerTargetHandler>();
    handler->tutorialTargets = {{TutorialStepType::MANA_HELP, "Mana"},
                                {TutorialStepType::MANA_HELP, "Other"},
                                {TutorialStepType::READY_BUTTON_HELP, "NotInTheScene"}};
    handler->Construct(world.bus, world.data);
    object->SetActive(true);
    world.engine.Step();
    // Created after the handler has started, so the name has to be looked up later than start-up.
    auto* mana = engine::GameObject::Create("Mana");
    engine::GameObject::Create("Other");
    std::vector<engine::GameObject*> pointed;
    [[maybe_unused]] auto probe = world.bus.Subscribe<App::Signals::TutorialPointerSignal>(
        [&](const App::Signals::TutorialPointerSignal& signal) { pointed.push_back(signal.PointerTarget.Get()); });

    // Three requests yield one signal: the first step has two entries and the earlier wins, the
    // second names an absent object, and the third has no entry.
    for (auto step : {TutorialStepType::MANA_HELP, TutorialStepType::READY_BUTTON_HELP, TutorialStepType::BOMB_HELP}) {
        world.data.SetTutorialCurrentStep(step);
        world.bus.Fire(App::Signals::TutorialSendTargetSignal{});
    }
    EXPECT_EQ(pointed, std::vector<engine::GameObject*>{mana});
}
