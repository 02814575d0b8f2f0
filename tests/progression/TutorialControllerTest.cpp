/*
 * Drives a real TutorialController through signals on the test world's bus and checks what comes
 * out: the stored step, the unlocks, the analytics events, and the pointer and speech objects in
 * the scene. The fixture fills a container and creates a tagged canvas; MakeController then stores
 * a step, injects, activates and sets up the controller, in that order. From there a test moves to
 * a step, asks for a pointer or a speech, completes the step by signal or by a tap, and lets
 * engine time run where a delay or a fade is involved.
 */
#include <gtest/gtest.h>

#include "sdk/localization/LocalizationManager.h"

#include "core/Signals.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/assets/Templates.h"
#include "engine/container/DiContainer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/WeaponSetup.h"
#include "progression/TutorialController.h"
#include "progression/tutorial/ArrowPointer.h"
#include "progression/tutorial/CloudHelpText.h"
#include "progression/tutorial/HandPointer.h"
#include "progression/tutorial/HelpView.h"
#include "progression/tutorial/Hider.h"
#include "progression/tutorial/Pointer.h"
#include "progression/tutorial/TutorialTemplates.h"
#include "tests/progression/ProgressionTestWorld.h"

using App::Tutorial::Extension;
using App::Tutorial::HelpView;
using App::Tutorial::Hider;
using App::Tutorial::Pointer;
using App::Tutorial::TutorialController;
using App::Tutorial::TutorialStepType;
using Strings = std::vector<std::string>;

namespace {

class TutorialControllerTest : public ::testing::Test {
protected:
    // The bindings must exist before MakeController injects the controller. Data and analytics are
    // bound under their interfaces, while the tests read the results from the concrete objects in
    // _world.
    TutorialControllerTest() {
        App::Tutorial::RegisterTutorialTemplates(engine::Templates::Get());
        _container.BindInstance(_world.bus);
        _container.BindInstance<CodeBase::Infrastructure::IDataService>(_world.data);
        _container.BindInstance<App::Analytics::IAnalytics>(_world.analytics);
        _container.BindInstance(_weapons);
        _canvas = engine::RectTransform::Create("MainCanvas");
        // Speech views are attached to the canvas with this tag; the speech test checks it through
        // the view's parent.
        _canvas->SetTag(TutorialController::MAIN_CANVAS_TAG);
    }

    TutorialController& MakeController(TutorialStepType stored) {
        // The step has to be in the store before Setup, because the controller resumes from it: a
        // stored TUTORIAL_BATTLE leaves Setup with SHOOT_HIM current and a start event already
        // sent.
        _world.data.SetTutorialCurrentStep(stored);
        // As on the bootstrapper's template: injected before the object becomes active.
        auto* owner = engine::GameObject::Create("Bootstrapper");
        owner->SetActive(false);
        auto* controller = owner->AddComponent<TutorialController>();
        _container.Inject(*controller);
        owner->SetActive(true);
        // Kept as a Ref beside the returned reference, so that a test can ask after a frame
        // whether the controller still exists.
        _controller = controller;
        controller->Setup();
        return *controller;
    }
    // Sets the step through the signal, as the scenes do, and forgets the events so far.
    void MoveTo(TutorialStepType step) {
        // Call MakeController first: the step reaches the store through the controller that
        // listens to this signal.
        _world.bus.Fire(App::Signals::SetTutorialStepSignal{step});
        _world.analytics.events.clear();
    }
    engine::GameObject& Target(const std::string& name, engine::Vector3 at = {}) {
        auto* target = engine::RectTransform::Create(name, _canvas);
        target->GetTransform().SetPosition(at);
        return *target;
    }
    // The current step, not this request, decides which kind of pointer appears, so MoveTo comes
    // first. Without an end the pointer stays at one target; merge adds the copy of the card that
    // the hand carries.
    void PointAt(engine::GameObject* target, engine::GameObject* end = nullptr, bool merge = false) {
        _world.bus.Fire(App::Signals::TutorialPointerSignal{target, end, merge, App::SetupsScript::WeaponType::NONE});
    }
    template <class T>
    size_t Count() {
        // Passing true includes inactive objects, so a pointer that is merely hidden still counts
        // and a zero means that it is gone.
        return engine::GameObject::FindObjectsOfType<T>(true).size();
    }
    // Calls the click handler directly with a default event. No raycast takes part, so nothing
    // lying over the hider can swallow the tap.
    void Tap(Hider& hider) {
        engine::PointerEventData tap;
        hider.OnPointerClick(tap);
    }

    // Declared first, so C++ destroys it last: the container and the controller reference go
    // before the bus, data and analytics they were given.
    ProgressionTest::World _world;
    engine::DiContainer _container;
    App::SetupsScript::WeaponSetup _weapons;
    engine::GameObject* _canvas = nullptr;
    engine::Ref<TutorialController> _controller;
};

} // namespace

TEST_F(TutorialControllerTest, AFinishedTutorialStillStartsALaterPartOfTheScript) {
    auto& controller = MakeController(TutorialStepType::NONE);
    _world.bus.Fire<App::Signals::CompleteTutorialSignal>(); // nothing current: nothing to complete
    EXPECT_FALSE(_world.data.GetTutorialStepComplete(TutorialStepType::NONE));
    // The controller has to outlive a frame with no current step, or nobody would hear the signal
    // that starts the merge part below.
    _world.engine.Step();
    ASSERT_NE(_controller.Get(), nullptr);
    _world.bus.Fire(App::Signals::SetTutorialStepSignal{TutorialStepType::MERGE});
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::MERGE);
    EXPECT_EQ(controller.Current(), TutorialStepType::MERGE);
    EXPECT_TRUE(_world.analytics.events.empty());
}

TEST_F(TutorialControllerTest, TheBattleTutorialStartsOnceAtTheNextStepWithoutStoringIt) {
    auto& controller = MakeController(TutorialStepType::TUTORIAL_BATTLE);
    EXPECT_EQ(_world.analytics.events, Strings{"tutor_game_start"});
    EXPECT_EQ(controller.Current(), TutorialStepType::SHOOT_HIM);
    // The current and the stored step differ here. The store stays at TUTORIAL_BATTLE until a
    // completion writes the step after SHOOT_HIM, so leaving before that resumes at the battle
    // tutorial's start.
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::TUTORIAL_BATTLE);

    _world.bus.Fire<App::Signals::ShowTutorialSignal>(); // SHOOT_HIM speaks
    // The events were not cleared after Setup, so the list still begins with the start event.
    EXPECT_EQ(_world.analytics.events, (Strings{"tutor_game_start", "tutor_game_dialog-1_start"}));
    ASSERT_NE(controller.View(), nullptr);
    // The step's term in the current language.
    EXPECT_EQ(controller.View()->_helpText->message->GetText(), sdk::LocalizationManager::GetTranslation("SHOOT_HIM"));
    // Without this, a term missing from the translations could pass the comparison above as two
    // empty texts.
    EXPECT_FALSE(controller.View()->_helpText->message->GetText().empty());
}

TEST_F(TutorialControllerTest, CompletingAStepStoresItAndMakesItsNextStepCurrent) {
    auto& controller = MakeController(TutorialStepType::TUTORIAL_BATTLE);
    // Drops the tutor_game_start event sent by Setup, so that the last check sees the completion
    // event alone.
    _world.analytics.events.clear();

    _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
    EXPECT_TRUE(_world.data.GetTutorialStepComplete(TutorialStepType::SHOOT_HIM));
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::SHOOT_POINTER);
    EXPECT_EQ(controller.Current(), TutorialStepType::SHOOT_POINTER);
    EXPECT_EQ(_world.analytics.events, Strings{"tutor_game_dialog-1_complete"});
}

// Completes one step per row and compares the step that follows and the exact list of events,
// order included. The rows share one controller and one store, so each row sets its step by signal
// instead of relying on where the previous row ended.
TEST_F(TutorialControllerTest, StepsWithTheirOwnCompletion) {
    struct Case {
        TutorialStepType step;
        TutorialStepType next;
        Strings events;
    };
    const Case cases[] = {
        // the merge tutorial's last pointer also unlocks its end
        {TutorialStepType::MERGE_POINTER_2,
         TutorialStepType::MERGE_TUTORIAL_END,
         {"tutor_merge_complete", "tutor_merge_card-2_complete"}},
        // no completion event for the battle tutorial's start
        {TutorialStepType::TUTORIAL_BATTLE, TutorialStepType::SHOOT_HIM, {}},
        // a step without an event name sends nothing
        {TutorialStepType::MAIN_TUTORIAL_END, TutorialStepType::NONE, {}},
    };
    MakeController(TutorialStepType::MERGE);
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.step));
        MoveTo(c.step);
        // TUTORIAL_BATTLE set by signal stays the current step, unlike the same step read from the
        // store by Setup, which moves straight on to SHOOT_HIM. That is why its row can complete
        // it and find SHOOT_HIM next.
        EXPECT_EQ(_world.data.GetTutorialCurrentStep(), c.step);
        _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
        EXPECT_TRUE(_world.data.GetTutorialStepComplete(c.step));
        EXPECT_EQ(_world.data.GetTutorialCurrentStep(), c.next);
        EXPECT_EQ(_world.analytics.events, c.events);
    }
    // Set by the first row, MERGE_POINTER_2; the two rows after it leave the unlock in place.
    EXPECT_TRUE(_world.data.GetExtensionUnlock(Extension::MERGE_TUTOR_END));
    // Steps and features share their keys.
    _world.data.SetExtensionUnlock(Extension::MERGE, true);
    // No signal completed MERGE in this test, it was only the starting step. The completion read
    // here comes from the unlock just written under the shared key.
    EXPECT_TRUE(_world.data.GetTutorialStepComplete(TutorialStepType::MERGE));
}

TEST_F(TutorialControllerTest, ShowingOpensTheSpeechViewOnlyForSpeakingStepsAndCompletionClosesIt) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::SHOOT_POINTER); // a pointer step: no speech
    _world.bus.Fire<App::Signals::ShowTutorialSignal>();
    EXPECT_TRUE(_world.analytics.events.empty());
    EXPECT_EQ(Count<HelpView>(), 0u);

    MoveTo(TutorialStepType::MERGE);
    _world.bus.Fire<App::Signals::ShowTutorialSignal>();
    ASSERT_NE(controller.View(), nullptr);
    EXPECT_EQ(controller.View()->Owner().Parent(), _canvas);
    // Long enough for the fade-in to finish, so the alpha can be compared with exactly 1.
    _world.engine.RunSeconds(1);
    EXPECT_FLOAT_EQ(controller.View()->_canvasGroup->Alpha(), 1);

    _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
    // The two waits bracket the fade-out: the view still exists 0.1 seconds after completion and
    // is gone at 0.4.
    _world.engine.RunSeconds(0.1);
    EXPECT_EQ(Count<HelpView>(), 1u); // fading out
    _world.engine.RunSeconds(0.3);
    EXPECT_EQ(Count<HelpView>(), 0u);

    // The completion above moved MERGE on to MERGE_OPEN_DIALOG. Had the disabled controller heard
    // the next signal, the store would have left that step.
    controller.SetEnabled(false); // a disabled controller hears nothing
    _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::MERGE_OPEN_DIALOG);
}

// Sends the same request, with card and place, for one step of each pointer kind, so the
// differences between rows come from the step. The two counts tell pointers in the scene from
// speech views: WHOLE brings a view alone, ARROW_AND_WHOLE brings both.
TEST_F(TutorialControllerTest, EachPointerKindShowsItsPointer) {
    struct Case {
        TutorialStepType step;
        Strings events;
        size_t pointers;
        size_t views;
    };
    const Case cases[] = {
        {TutorialStepType::SHOOT_POINTER, {"tutor_game_weapon-1_start"}, 1, 0},               // HAND
        {TutorialStepType::MOVE_TO_GARAGE, {"tutor_weapon_button_start"}, 1, 0},              // ARROW
        {TutorialStepType::BOMB_HELP, {}, 1, 0},                                              // MASK
        {TutorialStepType::TAKE_CHEST_POINTER_HELP, {"tutor_new_chest_pointer_start"}, 0, 1}, // WHOLE
        {TutorialStepType::AUTO_BUILD_POINTER_HELP, {}, 1, 1},                                // ARROW_AND_WHOLE
        {TutorialStepType::AFTER_WIN, {}, 0, 0},                                              // NONE
    };
    MakeController(TutorialStepType::MERGE);
    auto& card = Target("Card", {1, 2, 0});
    auto& place = Target("Place", {5, 6, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.step));
        MoveTo(c.step);
        PointAt(&card, &place);
        _world.engine.Step();
        EXPECT_EQ(_world.analytics.events, c.events);
        EXPECT_EQ(Count<Pointer>(), c.pointers);
        EXPECT_EQ(Count<HelpView>(), c.views);
        // Completion also clears the screen. Half a second covers the fade-out, and the zero
        // counts keep leftovers of one row out of the counts of the next.
        _world.bus.Fire<App::Signals::CompleteTutorialSignal>();
        _world.engine.RunSeconds(0.5);
        EXPECT_EQ(Count<Pointer>(), 0u);
        EXPECT_EQ(Count<HelpView>(), 0u);
    }
}

TEST_F(TutorialControllerTest, AHandDragsFromTheCardToThePlaceAndASecondRequestReplacesIt) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::SHOOT_POINTER);
    auto& card = Target("Card", {1, 2, 0});
    auto& place = Target("Place", {5, 6, 0});
    PointAt(&card, &place);
    // The second request comes in the same frame as the first, before any animation has run. One
    // pointer must remain, not two hands on top of each other.
    PointAt(&card, &place);
    _world.engine.Step();
    EXPECT_EQ(Count<Pointer>(), 1u);
    auto* hand = controller.CurrentPointer()->Owner().GetComponentInChildren<App::Tutorial::HandPointer>(true);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->Owner().ActiveSelf());
    // The hand starts at the card's x of 1 and travels to the place's x of 5. The waits below use
    // 4.99 and 1.01 because a sampled animation need not land exactly on its end points.
    EXPECT_FLOAT_EQ(hand->Owner().GetTransform().Position().x, 1);
    // Faded in, then the gesture: down at the card, over to the place, up and back.
    EXPECT_TRUE(_world.engine.RunUntil([&] { return hand->Owner().GetTransform().Position().x > 4.99f; }, 200));
    EXPECT_TRUE(hand->Animating());
    EXPECT_TRUE(_world.engine.RunUntil([&] { return hand->Owner().GetTransform().Position().x < 1.01f; }, 200));
    // The player's drag fades the hand out while the gesture goes on.
    _world.bus.Fire(App::Signals::FadeTutorPointerSignal{0});
    _world.engine.RunSeconds(0.3);
    // Fading and moving are independent: the alpha reaches the 0 carried by the signal, yet the
    // gesture keeps running.
    EXPECT_FLOAT_EQ(hand->_canvasGroup->Alpha(), 0);
    EXPECT_TRUE(hand->Animating());
}

TEST_F(TutorialControllerTest, AMergeHandCarriesACopyOfTheCardThatTakesNoTaps) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::MERGE_POINTER_1);
    // The last argument asks for the merge variant, which is what gives the hand a card copy to
    // carry.
    PointAt(&Target("Card", {1, 2, 0}), &Target("Place", {5, 6, 0}), true);
    auto* hand = controller.CurrentPointer()->Owner().GetComponentInChildren<App::Tutorial::HandPointer>(true);
    ASSERT_NE(hand->CardCopy(), nullptr);
    EXPECT_FALSE(hand->CardCopy()->Interactable());
    // Looks at the effective value for the copy's object, since the copy lies over the real cards
    // and must let taps through to them.
    EXPECT_FALSE(engine::CanvasGroup::EffectiveBlocksRaycasts(hand->CardCopy()->Owner()));
    // As a child of the hand, the copy moves with the gesture without an animation of its own
    // position.
    EXPECT_EQ(hand->CardCopy()->Owner().Parent(), &hand->Owner());
    EXPECT_TRUE(_world.engine.RunUntil([&] { return hand->CardCopy()->Alpha() > 0.99f; }, 200));
}

TEST_F(TutorialControllerTest, TheReadyButtonArrowWaitsItsDelayThenTapsOnTheTarget) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::READY_BUTTON_HELP);
    auto& button = Target("ReadyButton", {3, -2, 0});
    PointAt(&button);
    // The start event goes out with the request, about two seconds before the arrow can be seen.
    EXPECT_EQ(_world.analytics.events, Strings{"tutor_game_round-1_start"});
    auto* arrow = controller.CurrentPointer()->Owner().GetComponentInChildren<App::Tutorial::ArrowPointer>(true);
    // The checks at 1.9 and 2.1 seconds bracket a delay of about two seconds. The arrow exists
    // from the start but inactive, which is why the search above passes true.
    _world.engine.RunSeconds(1.9);
    EXPECT_FALSE(arrow->Owner().ActiveSelf());
    _world.engine.RunSeconds(0.2);
    EXPECT_TRUE(arrow->Owner().ActiveSelf());
    EXPECT_EQ(arrow->_graphic->CurrentAnimation(0), "click");
    // The arrow follows its target.
    EXPECT_EQ(controller.CurrentPointer()->Owner().Parent(), &button);
    // The pointer is a child of the button, so moving the button from x 3 to x 7 carries the arrow
    // along without a new request.
    button.GetTransform().SetPosition({7, 7, 0});
    EXPECT_FLOAT_EQ(arrow->Owner().GetTransform().Position().x, 7);
}

TEST_F(TutorialControllerTest, APointerRequestWithoutATargetShowsNothing) {
    MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::SHOOT_POINTER);
    PointAt(nullptr);
    EXPECT_EQ(Count<Pointer>(), 0u);
    // A request refused for want of a target also sends no start event, although SHOOT_POINTER has
    // one.
    EXPECT_TRUE(_world.analytics.events.empty());
}

TEST_F(TutorialControllerTest, TheTapOnTheSecondChestsSpeechCompletesOnlyTwoSecondsLater) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::TAKE_CHEST_HELP);
    _world.bus.Fire<App::Signals::ShowTutorialSignal>();
    auto* hider = controller.View()->Owner().GetComponent<Hider>();
    ASSERT_NE(hider, nullptr);
    Tap(*hider);
    // The second tap falls halfway through the delay. At 2.1 seconds after the first tap the step
    // has completed, so the second tap did not restart the wait, which would then have ended at 3.
    _world.engine.RunSeconds(1);
    Tap(*hider);
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::TAKE_CHEST_HELP);
    _world.engine.RunSeconds(1.1);
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::TAKE_CHEST_POINTER_HELP);
    // Runs well past two seconds after the second tap. A second pending completion would have
    // moved the tutorial beyond TAKE_CHEST_POINTER_HELP by now.
    _world.engine.RunSeconds(3);
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::TAKE_CHEST_POINTER_HELP);
}

TEST_F(TutorialControllerTest, ADelayedCompletionCompletesNothingOnceItsStepIsGone) {
    auto& controller = MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::TAKE_CHEST_HELP);
    _world.bus.Fire<App::Signals::ShowTutorialSignal>();
    Tap(*controller.View()->Owner().GetComponent<Hider>());
    MoveTo(TutorialStepType::MERGE); // another part of the game moved the tutorial on
    // Outlasts the two-second delay of the tap. The late completion must neither complete MERGE,
    // which is current by then, nor mark the step it was meant for.
    _world.engine.RunSeconds(2.5);
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::MERGE);
    EXPECT_FALSE(_world.data.GetTutorialStepComplete(TutorialStepType::TAKE_CHEST_HELP));
}

TEST_F(TutorialControllerTest, TheTapThatEndsTheSecondChestUnlocksTheBattlePassAndAchievements) {
    MakeController(TutorialStepType::MERGE);
    MoveTo(TutorialStepType::OPEN_CHEST_POINTER_HELP);
    int opened = 0;
    int onLocation = 0;
    [[maybe_unused]] auto openedProbe = _world.bus.Subscribe<App::Signals::OpenChestsForTutor>([&] { ++opened; });
    [[maybe_unused]] auto locationProbe =
        _world.bus.Subscribe<App::Signals::ChestOnLocationTutorSignal>([&] { ++onLocation; });
    // This hider is not made by the controller, so it is injected by hand before the tap can reach
    // the bus. No engine time runs before the checks: at this step the tap completes at once.
    auto* hider = engine::GameObject::Create("Catcher")->AddComponent<Hider>();
    _container.Inject(*hider);
    Tap(*hider);
    Tap(*hider); // a catcher completes one step only
    // A second completion would have moved on from OPEN_CHEST_ON_LOCATION. The counter at exactly
    // 1 shows the same for the signal.
    EXPECT_EQ(_world.data.GetTutorialCurrentStep(), TutorialStepType::OPEN_CHEST_ON_LOCATION);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(onLocation, 1);
    EXPECT_EQ(_world.analytics.events, (Strings{"tutor_new_chest_open_complete", "tutor_new_chest_complete"}));
    EXPECT_TRUE(_world.data.GetExtensionUnlock(Extension::BATTLE_PASS));
    EXPECT_TRUE(_world.data.GetExtensionUnlock(Extension::ACHIEVEMENTS));
}
