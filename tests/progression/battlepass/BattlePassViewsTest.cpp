/*
 * Checks the small views around the battle pass without a garage: the bar between rows, the
 * blinking mark and the main screen's widget. Each test builds a track of steps, puts progress,
 * completions and claims into a pass state over an in-memory world, wires the view's images and
 * labels by hand, and reads what the view shows. The table tests make a fresh world for each case,
 * since completions and claims stay in the store, and rebuild the shared track through Track.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BattlePassPrizeContainer.h"
#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CounterUtility.h"
#include "progression/BattlePassUtility.h"
#include "progression/battlepass/BattlePassNotification.h"
#include "progression/battlepass/BattlePassProgressBar.h"
#include "progression/battlepass/BattlePassProgressOnMainScene.h"
#include "tests/progression/ProgressionTestWorld.h"

using namespace App::Dialogs::BattlePass;
using App::Tutorial::TutorialStepType;

namespace {

// A track of `needs.size()` steps (each needing that many won battles), with the boss steps given;
// the pass state over a fresh store.
class BattlePassViewsTest : public ::testing::Test {
protected:
    void Track(std::vector<int> needs, std::vector<int> bossSteps = {}, std::vector<int> withoutFreePrize = {}) {
        // Tests call Track once per case on the same member, so the steps of the previous case
        // have to go first.
        track.prizeItems.clear();
        for (size_t i = 0; i < needs.size(); ++i) {
            PrizeItems step;
            step.needBattles = needs[i];
            step.needDefaultPrize = true;
            // The lists hold step indices counted from 0, and an index outside the track is
            // ignored. A boss step also loses its free prize: Track({1, 1, 1, 1}, {1}, {2}) gives
            // a free prize to steps 0 and 3, a boss at 1 and a premium prize alone at 2.
            for (int boss : bossSteps)
                if (boss == static_cast<int>(i)) {
                    step.isBoss = true;
                    step.needDefaultPrize = false;
                    step.bossBathType = App::SetupsScript::BathType::BOSS_1;
                }
            for (int without : withoutFreePrize)
                if (without == static_cast<int>(i)) step.needDefaultPrize = false;
            track.prizeItems.push_back(step);
        }
    }
    void Complete(std::initializer_list<int> steps) {
        // Sets the completion flag alone and leaves the count of won battles untouched. Progress
        // does the reverse.
        for (int step : steps) pass.SetBattlePassStepComplete(step);
    }
    void Progress(int step, int battles) {
        // Each call adds one won battle, so the count is built up by repetition.
        for (int i = 0; i < battles; ++i) pass.AppendBattlePassStepProgress(step);
    }
    engine::Image& NewImage(const std::string& name) {
        return *engine::GameObject::Create(name)->AddComponent<engine::Image>();
    }

    // The order of these members matters: counters is constructed from world, and pass from both,
    // so each must be declared after what it uses.
    ProgressionTest::World world;
    CodeBase::Infrastructure::CounterUtility counters{world.data, world.bus};
    BattlePassUtility pass{world.data, counters, world.bus};
    BattlePassPrizeContainer track;
};

} // namespace

// The stretch between two rows stands for the later step's progress: its first half is the right
// bar of the upper row, its second half the left bar of the next. With 1 of 4 battles the right
// bar is at 0.25 * 2 = 0.5. With 3 of 4 the left bar of that step's own row is at (0.75 - 0.5) * 2
// = 0.5, provided the step before is complete.
TEST_F(BattlePassViewsTest, TheBarsBetweenRowsShowTheNextStepsProgressInHalves) {
    struct Case {
        const char* name;
        int row;
        std::vector<int> complete;
        int progressOfRow, progressOfNext;
        float left, right;
    };
    // Steps need 4 battles each; the track has 4 steps.
    const std::vector<Case> cases = {
        {"the next step complete", 1, {0, 1, 2}, 4, 4, 1, 1},
        {"this step complete, the next a quarter on", 1, {0, 1}, 4, 1, 1, 0.5f},
        {"this step three quarters on after a complete one", 1, {0}, 3, 0, 0.5f, 0},
        {"this step on, the one before not complete", 2, {0}, 3, 0, 0, 0},
        {"row 0 never fills its left half", 0, {0}, 4, 2, 0, 1},
        {"the last row never fills its right half", 3, {0, 1, 2, 3}, 4, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Completion flags and battle counts cannot leak from one case into the next, as each gets
        // its own store.
        ProgressionTest::World fresh;
        CodeBase::Infrastructure::CounterUtility freshCounters{fresh.data, fresh.bus};
        BattlePassUtility freshPass{fresh.data, freshCounters, fresh.bus};
        Track({4, 4, 4, 4});
        for (int step : c.complete) freshPass.SetBattlePassStepComplete(step);
        for (int i = 0; i < c.progressOfRow; ++i) freshPass.AppendBattlePassStepProgress(c.row);
        // The last row has no next step, so there is nothing to add progress to.
        if (c.row + 1 < track.Count())
            for (int i = 0; i < c.progressOfNext; ++i) freshPass.AppendBattlePassStepProgress(c.row + 1);
        auto* bar = engine::GameObject::Create("Bar")->AddComponent<BattlePassProgressBar>();
        // Both images have to be assigned before Setup, which writes their fill amounts.
        bar->_leftBarFilling = &NewImage("Left");
        bar->_rightBarFilling = &NewImage("Right");
        bar->Setup(c.row, freshPass, track);
        EXPECT_FLOAT_EQ(bar->_leftBarFilling->FillAmount(), c.left);
        EXPECT_FLOAT_EQ(bar->_rightBarFilling->FillAmount(), c.right);
    }
}

// The walk goes from step 0 up and ends at the first incomplete step. In the last case step 3 is
// complete and unclaimed, but step 1 is not complete, so step 3 is not reached and the mark stays
// off.
TEST_F(BattlePassViewsTest, TheMarkBlinksForAnUnclaimedPrizeOfACompletedStepBeforeTheFirstIncompleteOne) {
    struct Case {
        const char* name;
        std::vector<int> complete, claimedFree, claimedPrem;
        bool blinks;
    };
    // Step 1 is a boss step, step 2 has no free prize.
    const std::vector<Case> cases = {
        {"nothing complete", {}, {}, {}, false},
        {"step 0 complete and unclaimed", {0}, {}, {}, true},
        {"free claimed, premium not", {0}, {0}, {}, true},
        {"both claimed", {0}, {0}, {0}, false},
        {"a completed boss step never counts", {0, 1}, {0}, {0}, false},
        {"a step without a free prize needs only its premium", {0, 1, 2}, {0}, {0, 2}, false},
        {"an incomplete step stops the walk", {0, 3}, {0}, {0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressionTest::World fresh;
        CodeBase::Infrastructure::CounterUtility freshCounters{fresh.data, fresh.bus};
        BattlePassUtility freshPass{fresh.data, freshCounters, fresh.bus};
        Track({1, 1, 1, 1}, {1}, {2});
        for (int step : c.complete) freshPass.SetBattlePassStepComplete(step);
        // Free and premium claims are stored separately, and one missing claim is enough to make
        // the mark blink.
        for (int step : c.claimedFree) freshPass.SetPrizeClaimed(step, true);
        for (int step : c.claimedPrem) freshPass.SetPremPrizeClaimed(step, true);
        auto* holder = engine::GameObject::Create("Widget");
        auto* mark = holder->AddComponent<BattlePassNotification>();
        mark->notify = &NewImage("Notify");
        // The view is constructed by hand in place of a container. The image is assigned first
        // because the check switches its object on or off.
        mark->Construct(track, fresh.bus, freshPass);
        mark->CheckNotify();
        EXPECT_EQ(mark->notify->Owner().ActiveSelf(), c.blinks);
        // The object's visibility and the blink are separate states, and both have to agree with
        // the case.
        EXPECT_EQ(mark->Blinking(), c.blinks);
    }
}

// Mended: a check after a claim kills the running blink before it builds another.
TEST_F(BattlePassViewsTest, AClaimChecksTheMarkAgainWithoutStackingBlinks) {
    Track({1, 1});
    Complete({0});
    auto* mark = engine::GameObject::Create("Widget")->AddComponent<BattlePassNotification>();
    mark->notify = &NewImage("Notify");
    mark->Construct(track, world.bus, pass);
    mark->CheckNotify();
    world.engine.Step();
    // Taken after a frame with one blink running. The number is a baseline, so other tweens that
    // happen to be active do not disturb the comparison.
    const int oneBlink = engine::TweenManager::Get().ActiveCount();
    // Two checks follow each other without a frame between them while the prizes are still
    // unclaimed, so each finds a reason to blink.
    world.bus.Fire<App::Dialogs::EndGameDialog::BattlePassNotificationSignal>();
    world.bus.Fire<App::Dialogs::EndGameDialog::BattlePassNotificationSignal>();
    world.engine.Step();
    EXPECT_TRUE(mark->Blinking());
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), oneBlink) << "still one blink, not three";

    // With both prizes of step 0 claimed and step 1 incomplete, the next check finds nothing to
    // claim and switches the mark off.
    pass.SetPrizeClaimed(0, true);
    pass.SetPremPrizeClaimed(0, true);
    world.bus.Fire<App::Dialogs::EndGameDialog::BattlePassNotificationSignal>();
    EXPECT_FALSE(mark->notify->Owner().ActiveSelf());
}

TEST_F(BattlePassViewsTest, TheWidgetCompletesAReachedStepShowsTheNextAndOpensTheBossTutorialFromTheThirdStep) {
    struct Case {
        int current;
        bool tutorial;
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("current step " + std::to_string(c.current));
        ProgressionTest::World fresh;
        CodeBase::Infrastructure::CounterUtility freshCounters{fresh.data, fresh.bus};
        BattlePassUtility freshPass{fresh.data, freshCounters, fresh.bus};
        // No step is marked as a boss here. The boss tutorial therefore has to follow from the
        // number of the completed step, index 2, and not from the step's kind.
        Track({1, 2, 2, 3});
        freshPass.SetBattlePassCurrentStep(c.current);
        // Steps 1 and 2 both need 2 battles, so two wins reach the current step in either case.
        // The single win added to the following step is what the widget's counter should show.
        for (int i = 0; i < 2; ++i) freshPass.AppendBattlePassStepProgress(c.current);
        freshPass.AppendBattlePassStepProgress(c.current + 1);
        std::vector<TutorialStepType> steps;
        // Subscribed before the widget becomes active, so a signal sent during activation is
        // recorded too.
        fresh.bus.Subscribe<App::Signals::SetTutorialStepSignal>(
            [&](const App::Signals::SetTutorialStepSignal& signal) { steps.push_back(signal.StepType); });

        auto* object = engine::GameObject::Create("Widget");
        // Kept inactive until the labels are wired and Construct has run, because the widget does
        // its work once it becomes active.
        object->SetActive(false);
        auto* widget = object->AddComponent<BattlePassProgressOnMainScene>();
        widget->progress = &NewImage("Bar");
        for (auto* label : {&widget->prev, &widget->next, &widget->currentAndNeed})
            *label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        widget->Construct(fresh.data, track, fresh.bus, freshPass);
        object->SetActive(true);
        fresh.engine.Step();

        // The test added battles but set no completion, so this flag was written by the widget.
        EXPECT_TRUE(freshPass.GetBattlePassStepComplete(c.current));
        EXPECT_EQ(freshPass.GetBattlePassCurrentStep(), c.current) << "only the pass dialog moves the current step";
        // Labels count from 1. With current step 1 the widget shows 2 and 3 at its ends and 1/2
        // between them; with current step 2 it shows 3 and 4, and 1/3.
        EXPECT_EQ(widget->prev->GetText(), std::to_string(c.current + 1));
        EXPECT_EQ(widget->next->GetText(), std::to_string(c.current + 2));
        EXPECT_EQ(widget->currentAndNeed->GetText(),
                  "1/" + std::to_string(track.prizeItems[c.current + 1].needBattles));
        // Comparing the whole list also catches a signal sent twice.
        EXPECT_EQ(steps, c.tutorial ? std::vector<TutorialStepType>{TutorialStepType::BOSS_OPEN}
                                    : std::vector<TutorialStepType>{});
    }
}

// Mended: past the last step the widget shows the track full instead of reading past its end.
TEST_F(BattlePassViewsTest, AfterTheLastStepTheWidgetShowsTheTrackComplete) {
    Track({1, 2});
    // Index 1 is the last step of this track, and its two battles are won below, so no following
    // step is left to show.
    pass.SetBattlePassCurrentStep(1);
    Progress(1, 2);
    auto* object = engine::GameObject::Create("Widget");
    object->SetActive(false);
    auto* widget = object->AddComponent<BattlePassProgressOnMainScene>();
    widget->progress = &NewImage("Bar");
    // The prev and next labels stay unassigned in this test; the full track is judged by the bar
    // and the counter.
    widget->currentAndNeed = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    widget->Construct(world.data, track, world.bus, pass);
    object->SetActive(true);
    world.engine.Step();
    EXPECT_FLOAT_EQ(widget->progress->FillAmount(), 1);
    // With no next step, the counter keeps the last step's own numbers, 2 of 2.
    EXPECT_EQ(widget->currentAndNeed->GetText(), "2/2");
}
