/*
 * Checks how the boss button looks and behaves for a given boss and number of battles won, first
 * on a button built by hand and then on the one in the garage scene. The progress goes into the
 * store before the scene starts, because the button takes its look from there once, at the start.
 * A closed boss shows its count and bar and stays still; an open one changes picture, takes
 * clicks, pulses and may call the tutorial.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/FightUtils.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/BossFightButtonController.h"
#include "tests/garage/GarageGame.h"
#include "tests/progression/ProgressionTestWorld.h"

using App::SetupsScript::BathType;
using App::Tutorial::TutorialStepType;
using Library::CanvasNamespace::BossFightButtonController;

namespace {

// A boss button (picture, button, bar, count) over a fresh store, with the tutorial signals it fires.
class BossFightButtonControllerTest : public ::testing::Test {
protected:
    // The handlers stay on for the whole test, so the list and the counter cover every button
    // placed in it, not only the latest.
    BossFightButtonControllerTest() {
        world.bus.Subscribe<App::Signals::SetTutorialStepSignal>(
            [this](const App::Signals::SetTutorialStepSignal& signal) { steps.push_back(signal.StepType); });
        world.bus.Subscribe<App::Signals::ShowTutorialSignal>([this] { ++shows; });
    }

    // The button placed once the store holds `battles` won towards `boss`; its scene then starts.
    void Place(BathType boss, int battles) {
        world.data.SetCurrentBoss(boss);
        world.data.SetLong(App::Battle::FightUtils::BATTLES_COUNT, battles);
        auto* object = engine::GameObject::Create("BossButton");
        image = object->AddComponent<engine::Image>();
        // A picture that is neither of the two expected ones, so a later match proves the
        // controller has set it.
        image->SetSprite("placed");
        button = object->AddComponent<engine::Button>();
        controller = object->AddComponent<BossFightButtonController>();
        controller->openSprite = "open";
        controller->closedSprite = "closed";
        controller->progressBar = engine::GameObject::Create("Bar", object)->AddComponent<engine::Image>();
        controller->toOpenCountText = engine::GameObject::Create("Count", object)->AddComponent<engine::Text>();
        // Sprites, bar, text and services must all be in place before the frame below, which
        // starts the controller and makes it use them.
        controller->Construct(world.bus, world.data, world.analytics);
        world.engine.RunFrames(1);
    }

    ProgressionTest::World world;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    BossFightButtonController* controller = nullptr;
    std::vector<TutorialStepType> steps;
    int shows = 0;
};

} // namespace

TEST_F(BossFightButtonControllerTest, ClosedBossShowsTheBattlesWonOutOfThoseNeededAndDoesNotReact) {
    struct Case {
        const char* name;
        BathType boss;
        int battles;
        std::string count;
        float fill;
    };
    // The fill is won over needed: 3 / 5 = 0.6. In the last row 150 / 100 would be 1.5, but the
    // bar stops at 1 while the text keeps the real numbers, and the button stays closed although
    // the count is past the need.
    const std::vector<Case> cases = {
        {"3 of 5 towards the second boss", BathType::BOSS_2, 3, "3/5", 0.6f},
        {"no battle yet: an empty bar", BathType::BOSS_2, 0, "0/5", 0},
        {"2 of 3 towards the first boss", BathType::BOSS_1, 2, "2/3", 2.0f / 3},
        {"every boss beaten: never opens, counted against the last", BathType{17}, 150, "150/100", 1},
    };
    // Each pass places another button and points the fixture's fields at it; the earlier ones stay
    // in the scene.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.boss, c.battles);
        EXPECT_EQ(controller->toOpenCountText->GetText(), c.count);
        EXPECT_NEAR(controller->progressBar->FillAmount(), c.fill, 1e-4f);
        EXPECT_EQ(image->Sprite(), "closed");
        EXPECT_FALSE(button->Interactable());
        // A pulse would wait 0.25 s and fade for 0.6 s, so after one second it would be only 0.15
        // s into its way back and the alpha would still be below 1.
        world.engine.RunSeconds(1);
        EXPECT_FLOAT_EQ(image->GetColor().a, 1) << "a closed boss does not pulse";
    }
    // Covers all four buttons: a closed boss calls no tutorial, not even the first boss.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(shows, 0);
}

TEST_F(BossFightButtonControllerTest, OpenBossShowsItsPictureTakesClicksAndPulses) {
    Place(BathType::BOSS_2, 5);
    EXPECT_EQ(image->Sprite(), "open");
    // Once the boss is open the bar is emptied, although 5 of 5 are won.
    EXPECT_FLOAT_EQ(controller->progressBar->FillAmount(), 0);
    EXPECT_TRUE(button->Interactable());

    // The checks fall at about 0.2, 0.85, 1.45 and 2.05 s after the start: still waiting, faded,
    // back to full, faded again. The 0.05 tolerance takes up the frame already run and the frame
    // steps.
    world.engine.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1) << "the pulse waits a quarter second";
    world.engine.RunSeconds(0.65); // 0.6 s of fading after the wait
    EXPECT_NEAR(image->GetColor().a, BossFightButtonController::PULSE_ALPHA, 0.05f);
    world.engine.RunSeconds(0.6);
    EXPECT_NEAR(image->GetColor().a, 1, 0.05f) << "and back";
    world.engine.RunSeconds(0.6);
    EXPECT_NEAR(image->GetColor().a, BossFightButtonController::PULSE_ALPHA, 0.05f) << "forever";
}

TEST_F(BossFightButtonControllerTest, TheFirstOpenBossPointsTheTutorialAtItOnce) {
    // The first boss needs 3 battles, so 4 also shows that going past the need still opens it.
    Place(BathType::BOSS_1, 4);
    EXPECT_EQ(steps, std::vector<TutorialStepType>{TutorialStepType::BOSS_OPEN});
    EXPECT_EQ(shows, 1);

    world.data.SetTutorialStepComplete(TutorialStepType::BOSS_OPEN);
    // A second button over the same progress: the stored completion of the step is what keeps it
    // quiet, so the list stays at one entry from the first button.
    Place(BathType::BOSS_1, 4);
    EXPECT_EQ(steps.size(), 1u) << "a step already done is not shown again";
    EXPECT_EQ(shows, 1);
}

TEST_F(BossFightButtonControllerTest, TheLookIsSetOnceWhenTheSceneStarts) {
    Place(BathType::BOSS_2, 2);
    // Five wins would open this boss, but the button has already started with 2 and does not look
    // at the store again.
    world.data.SetLong(App::Battle::FightUtils::BATTLES_COUNT, 5);
    world.engine.RunSeconds(0.5);
    EXPECT_EQ(controller->toOpenCountText->GetText(), "2/5");
    EXPECT_EQ(image->Sprite(), "closed");
}

namespace {

using BossButtonInGarage = garage_test::GarageGame;

} // namespace

TEST_F(BossButtonInGarage, TheGaragesBossButtonShowsTheStoredProgressAndOpensWithEnoughWins) {
    struct Case {
        const char* name;
        int battles;
        std::string sprite;
        bool clickable;
        float fill;
    };
    const std::vector<Case> cases = {
        {"3 of 5", 3, "Garage/BossClosed", false, 0.6f},
        {"5 of 5: open", 5, "Garage/BossOpen", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is filled inside the preparation callback, before the scene starts and the
        // button reads it. Setting it after the start would show the old progress.
        Prepare(6, 3, TutorialStepType::END_BOSS_TUTOR, 10, TutorialStepType::END_BOSS_TUTOR,
                [&](CodeBase::Infrastructure::SqlDataService& data) {
                    data.SetCurrentBoss(BathType::BOSS_2);
                    data.SetLong(App::Battle::FightUtils::BATTLES_COUNT, c.battles);
                });
        Start();
        auto* place = engine::GameObject::Find("BossButton");
        ASSERT_TRUE(place);
        // The controller is looked up from the named place downwards, so the test does not depend
        // on which object below it carries the button.
        auto* controller = place->GetComponentInChildren<BossFightButtonController>();
        ASSERT_TRUE(controller) << "the boss button sits on its place in the garage";
        EXPECT_EQ(controller->GetComponent<engine::Image>()->Sprite(), c.sprite);
        EXPECT_EQ(controller->GetComponent<engine::Button>()->Interactable(), c.clickable);
        EXPECT_NEAR(controller->progressBar->FillAmount(), c.fill, 1e-4f);
        // The count is checked just for the closed boss; what the text holds on an open one is
        // left free.
        if (!c.clickable) {
            EXPECT_EQ(controller->toOpenCountText->GetText(), "3/5");
        }
        // Each case ends its own run of the garage, so the next one starts from its own store.
        Stop();
    }
}
